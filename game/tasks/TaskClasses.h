#pragma once

// Connects the kind table to every task class of the game; the application does it once at launch.
void connectTaskClasses();
