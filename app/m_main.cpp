#include "m_main.h"

#include "common_controls.h"
#include "form1.h"

namespace mMain {

void Main() {
    InitialiseCommonControls();  // a failure only costs the visual style; it is ignored

    auto* form = new Form1;  // released when it closes
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}

}  // namespace mMain
