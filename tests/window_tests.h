#pragma once

// The window's test classes, run one after another by one program.
int RunBehaviourTests(int argc, char** argv);
int RunLayoutTests(int argc, char** argv);
int RunRandomActionTests(int argc, char** argv);
