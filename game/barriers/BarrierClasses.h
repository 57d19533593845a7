#pragma once

// Connects the kind table to every barrier class of the game; the application does it once at launch.
void connectBarrierClasses();
