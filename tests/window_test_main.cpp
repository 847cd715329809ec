/*
 * Runs the three window test groups in one QApplication and returns 1 if any fail.
 */
#include <QApplication>

#include "window_tests.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int failures = 0;
    for (auto* run : {RunBehaviourTests, RunLayoutTests, RunRandomActionTests}) {
        failures += run(argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
