#pragma once
// The few lines the autoplay game prints when it ends: how far it got, what
// it saved and sent, and how fast its frames were.
#include <string>

#include "app/frame_time_recorder.h"
#include "platform/script/state_dump.h"

namespace app {

struct AutoplayRun {
  int exitCode = 0;
  size_t steps = 0;
  std::string outputFolder;
};

// `dump` is the state dump at the end of the run.
std::string AutoplaySummary(const AutoplayRun& run, const platform::script::Json& dump,
                            const FrameTimeRecorder::Figures& frames);

}  // namespace app
