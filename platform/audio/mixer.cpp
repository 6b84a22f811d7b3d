/*
 * Keeps a list of voices and turns them into blocks of output. Play adds a voice; the other voice
 * controls set fields on it, and the next Mix or Skip acts on them and erases voices that are
 * done. The list, the next id and the master volume are shared between threads under mutex_, while
 * FindVoice and Render take no lock and rely on the caller holding it.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Time for a gain change of 1.0: at 48000 Hz that is 240 frames, or 1/240 per frame. A change of
// 0.5 takes half as long.
constexpr float kRampSeconds = 0.005f;

}  // namespace

Mixer::Mixer(int outputRate)
    : outputRate_(outputRate > 0 ? outputRate : 48000), rampPerFrame_(1.0f / (kRampSeconds * float(outputRate_))) {}

Mixer::Voice* Mixer::FindVoice(VoiceId id) {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const Mixer::Voice* Mixer::FindVoice(VoiceId id) const {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

VoiceId Mixer::Play(ClipRef clip, float volume, bool loop) {
  if (!clip || clip->Frames() == 0) return 0;
  std::lock_guard lock(mutex_);
  Voice v;
  v.id = nextId_++;
  // A 24000 Hz clip in a 48000 Hz mixer moves 0.5 clip frames per output frame.
  v.step = double(clip->SampleRate()) / double(outputRate_);
  v.volume = std::max(0.0f, volume);
  v.gain = v.volume;
  v.loop = loop;
  v.clip = std::move(clip);
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void Mixer::Stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(id)) v->stopping = true;
}

void Mixer::StopAll() {
  std::lock_guard lock(mutex_);
  for (auto& v : voices_) v.stopping = true;
}

void Mixer::SetPaused(VoiceId id, bool paused) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(id)) v->paused = paused;
}

void Mixer::SetVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(id)) v->volume = std::max(0.0f, volume);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = FindVoice(id)) v->loop = loop;
}

bool Mixer::IsActive(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = FindVoice(id);
  return v && !v->stopping && !v->finished;
}

bool Mixer::IsPaused(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = FindVoice(id);
  return v && !v->stopping && !v->finished && v->paused;
}

size_t Mixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void Mixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::MasterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

bool Mixer::Render(Voice& v, float* out, size_t frames) const {
  const size_t length = v.clip->Frames();
  const int channels = v.clip->Channels();
  const float* s = v.clip->Samples().data();
  for (size_t f = 0; f < frames; ++f) {
    const float target = v.Target();
    if (v.gain < target)
      v.gain = std::min(target, v.gain + rampPerFrame_);
    else if (v.gain > target)
      v.gain = std::max(target, v.gain - rampPerFrame_);
    // The min and max above land exactly on the target, so comparing with 0 is reliable. Stopping
    // is tested before paused, or a voice stopped while paused would never be erased here.
    if (v.gain == 0 && v.stopping) return false;
    if (v.gain == 0 && v.paused) return true;  // holds its place until unpaused
    if (v.position >= double(length)) {
      if (!v.loop) {
        v.finished = true;
        return false;
      }
      // Keeps the fraction past the end: with 100 frames, 100.5 becomes 0.5, so the loop does not
      // drift.
      v.position = std::fmod(v.position, double(length));
    }
    if (out) {
      const size_t i = static_cast<size_t>(v.position);
      const float t = static_cast<float>(v.position - double(i));
      // The last frame blends into the first when looping and into itself otherwise, so no read
      // passes the end.
      const size_t j = i + 1 < length ? i + 1 : (v.loop ? 0 : i);
      const float* a = s + i * channels;
      const float* b = s + j * channels;
      const float left = a[0] + (b[0] - a[0]) * t;
      const float right = channels == 2 ? a[1] + (b[1] - a[1]) * t : left;
      out[2 * f] += left * v.gain;
      out[2 * f + 1] += right * v.gain;
    }
    v.position += v.step;
  }
  // Catches a voice that ran out on the block's last frame, so it is erased now and not one block
  // later.
  if (!v.loop && v.position >= double(length)) {
    v.finished = true;
    return false;
  }
  return true;
}

void Mixer::Mix(float* out, size_t frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](Voice& v) { return !Render(v, out, frames); });
  for (size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
}

void Mixer::Skip(size_t frames) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](Voice& v) {
    v.gain = v.Target();  // nobody hears a ramp here
    if (v.stopping) return true;
    if (v.paused) return false;
    const double length = double(v.clip->Frames());
    // One jump instead of a loop over frames: a step of 0.5 and 960 frames advance 480 clip
    // frames.
    v.position += v.step * double(frames);
    if (v.position < length) return false;
    if (!v.loop) {
      v.finished = true;
      return true;
    }
    v.position = std::fmod(v.position, length);
    return false;
  });
}

}  // namespace platform
