#pragma once
// A test component that writes "<label>.<Callback>" for every callback it
// gets, and can be told to do something inside any of them.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace platform::testkit {

using CallLog = std::vector<std::string>;

class Recorder : public Component {
 public:
  using Hook = std::function<void(Recorder&)>;

  Recorder(CallLog& log, std::string label) : log_(log), label_(std::move(label)) {}

  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void FixedUpdate() override {
    if (recordFixed) Note("FixedUpdate", onFixedUpdate);
  }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override {
    if (recordLate) Note("LateUpdate", onLateUpdate);
  }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }
  void OnApplicationPause(bool paused) override { log_.push_back(label_ + (paused ? ".Pause" : ".Resume")); }

  const std::string& Label() const { return label_; }

  Hook onAwake, onEnable, onStart, onFixedUpdate, onUpdate, onLateUpdate, onDisable, onDestroy;
  bool recordFixed = false;  // off by default: most tests care about the frame callbacks
  bool recordLate = false;

 private:
  void Note(const char* what, const Hook& hook) {
    log_.push_back(label_ + "." + what);
    if (hook) hook(*this);
  }

  CallLog& log_;
  std::string label_;
};

}  // namespace platform::testkit
