#include "common_controls.h"

void InitialiseCommonControls() {}
