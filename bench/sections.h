// The sections of the report. Each prints its own rows.
#pragma once

namespace bench {

void measureLobby();
void measureClimb();
void measureCoinDash();
void measureRedMode();
/// The memory of this process, which holds the game and the server but no JVM, over many runs.
void measureManyRuns();
/// The local store while another process holds its file, or its disk is full.
void measureStore();
/// The server program while thousands of connections stall it or flood it, and players sign in beside them.
void measureServer();
/// The game as ./play starts it, in a window on a virtual display.
void measureProcess();

} // namespace bench
