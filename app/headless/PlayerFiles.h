// Loading the files a run of pellora-headless reads before it starts: the record a --replay
// plays, the trace --expect-trace checks it against, and the script (read line by line as it
// runs, so a pipe feeds it as it comes). Each fault is one line, without the program's name.
#pragma once

#include "app/headless/GameStateTrace.h"
#include "app/headless/RecordFile.h"

#include <cstddef>
#include <fstream>
#include <string>

namespace pellora::headless {

struct PlayerOptions;

// The largest record and trace files read (bytes): a record of ten hours of the monkey's game
// is a few megabytes, its trace some hundreds.
constexpr size_t kLargestRecord = 64u << 20;
constexpr size_t kLargestTrace = 1u << 30;

// Reads the record and checks it is one this player replays (its version, this edition);
// then sets the options its header gives (mode, level, seed, frame) and the replay.
bool loadRecord(const std::string& path, RecordFile& record, PlayerOptions& options,
                std::string& error);
bool loadTrace(const std::string& path, TraceReadResult& trace, std::string& error);
// Opens the script file (not "-", which is standard input) for reading.
bool openScript(const std::string& path, std::ifstream& script, std::string& error);

} // namespace pellora::headless
