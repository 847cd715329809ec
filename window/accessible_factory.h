#pragma once

// Makes Qt present Form1's unit list, unit scroll bar, status panel, menu and menu entries
// through this program's own accessibility interfaces. Call it before the window's controls are
// created: Qt keeps the first interface it makes for an object. Calling it again does nothing.
void InstallAccessibleInterfaces();
