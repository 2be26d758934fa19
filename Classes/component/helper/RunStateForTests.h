// How tests start each case as a new run would. The game never forgets its run, and never
// includes this header.
//
//     forgetRunForTests();  // between two tests, while no engine runs
#pragma once

// Forgets every singleton, the newest first, so that the next `getInstance` of each makes a new
// one, and sets every per-run value back. Only while no other thread uses the game.
void forgetRunForTests();
