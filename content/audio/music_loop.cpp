// The background music: an easy café tune at 120 beats a minute, eight bars
// of Cmaj7 – Am7 – Dm7 – G7 played twice, with electric piano, a soft pad,
// bass, a mallet melody, light percussion and a ping-pong echo. Exactly
// 16 s, and it runs into itself without a seam.
#include <memory>
#include <vector>

#include "content/audio/clip_names.h"
#include "content/audio/music_instruments.h"
#include "content/audio/synth_tools.h"
#include "content/audio/synthesised_clips.h"

namespace content {
namespace {

using namespace synth;

constexpr float kBeat = 0.5f;  // 120 bpm
constexpr int kBars = 8;

struct Chord {
  float bass;
  float voicing[4];
};

// Close voicings, so the piano hardly moves from chord to chord.
constexpr Chord kChords[4] = {
    {48, {60, 64, 67, 71}},  // Cmaj7
    {45, {57, 60, 64, 67}},  // Am7
    {50, {57, 60, 62, 65}},  // Dm7
    {43, {59, 62, 65, 67}},  // G7
};

struct Note {
  float beat, beats, pitch;
};

// Mostly on the chord tones, with a lead-in to each bar; the last B falls back to the first E.
constexpr Note kMelody[] = {
    {0, 1, 76},      {1, 0.5, 79},    {1.5, 0.5, 81}, {2, 1, 79},      {3, 1, 76},     {4, 1.5, 76},    {5.5, 0.5, 74},
    {6, 1, 72},      {7, 1, 69},      {8, 1, 74},     {9, 0.5, 77},    {9.5, 0.5, 81}, {10, 1, 84},     {11, 1, 81},
    {12, 1.5, 79},   {13.5, 0.5, 77}, {14, 1, 74},    {15, 1, 71},     {16, 0.5, 76},  {16.5, 0.5, 79}, {17, 1, 84},
    {18, 1, 83},     {19, 1, 79},     {20, 1.5, 81},  {21.5, 0.5, 79}, {22, 1, 76},    {23, 1, 72},     {24, 1, 77},
    {25, 0.5, 76},   {25.5, 0.5, 74}, {26, 1, 81},    {27, 1, 77},     {28, 1, 74},    {29, 1, 79},     {30, 0.5, 77},
    {30.5, 0.5, 74}, {31, 1, 71},
};

}  // namespace

platform::ClipRef SynthMusicLoop(int rate) {
  const size_t frames = static_cast<size_t>(kBars * 4 * kBeat * rate);
  // The accompaniment repeats every four bars: render it once into a loop of
  // that length (its tails wrap too) and lay it down twice.
  const size_t half = frames / 2;
  StereoLoop dryHalf(rate, half), echoedHalf(rate, half);
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& chord = kChords[bar];
    const float t = bar * 4 * kBeat;
    // Piano comps on the one and the "and" of two; the pad holds the bar.
    for (float note : chord.voicing) {
      AddPianoNote(echoedHalf, t, 1.4f * kBeat, note, 0.8f, -0.25f);
      AddPianoNote(echoedHalf, t + 2.5f * kBeat, 1.3f * kBeat, note, 0.6f, -0.25f);
      AddPadNote(dryHalf, t, 3.8f * kBeat, note, 1.0f);
    }
    AddBassNote(dryHalf, t, 1.4f * kBeat, chord.bass, 0.9f);
    AddBassNote(dryHalf, t + 2 * kBeat, 0.9f * kBeat, chord.bass + 7, 0.7f);
    AddBassNote(dryHalf, t + 3 * kBeat, 0.9f * kBeat, chord.bass + 12, 0.6f);

    AddKick(dryHalf, t, 0.8f);
    AddKick(dryHalf, t + 2 * kBeat, 0.6f);
    AddRim(dryHalf, t + kBeat, 0.6f, 500 + bar);
    AddRim(dryHalf, t + 3 * kBeat, 0.7f, 600 + bar);
    for (int eighth = 0; eighth < 8; ++eighth)
      AddShaker(dryHalf, t + eighth * 0.5f * kBeat, eighth % 2 ? 0.9f : 0.5f, 700 + bar * 8 + eighth);
  }

  StereoLoop dry(rate, frames), echoed(rate, frames);
  for (size_t i = 0; i < frames * 2; ++i) {
    dry.Samples()[i] = dryHalf.Samples()[i % (half * 2)];
    echoed.Samples()[i] = echoedHalf.Samples()[i % (half * 2)];
  }
  for (const Note& n : kMelody) AddMalletNote(echoed, n.beat * kBeat, n.beats * kBeat, n.pitch, 0.85f, 0.3f);

  StereoLoop mix(rate, frames);
  AddLoopedEcho(mix, echoed, 0.75f * kBeat, 0.5f * kBeat, 0.35f, 0.22f);
  for (size_t i = 0; i < frames * 2; ++i) mix.Samples()[i] += dry.Samples()[i] + echoed.Samples()[i];

  std::vector<float> samples = std::move(mix.Samples());
  Normalize(samples, 0.55f);
  return std::make_shared<platform::AudioClip>(clips::kMusic, rate, 2, std::move(samples));
}

}  // namespace content
