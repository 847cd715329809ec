#include "program_icon.h"

#include "merabor.xpm"

QPixmap ProgramPicture() { return QPixmap(merabor_xpm); }
