#pragma once
// A linked GLSL ES 3.00 program with cached uniform locations.
//
// Rules:
// - Compile errors are logged with the driver's message; Create() then
//   returns nullptr and the caller draws without the effect.
// - Uniform values are program state: they hold for every draw that uses
//   the program until set again.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/math_types.h"

namespace platform {

class ShaderProgram {
 public:
  static std::unique_ptr<ShaderProgram> Create(std::string_view vertexSource, std::string_view fragmentSource,
                                               std::string_view label);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  // -1 for a uniform the program does not have (the compiler may drop unused ones).
  int32_t Location(const std::string& uniform) const;
  void SetInt(const std::string& uniform, int value) const;
  void SetFloat(const std::string& uniform, float value) const;
  void SetVec2(const std::string& uniform, Vec2 value) const;
  void SetColor(const std::string& uniform, Color value) const;
  // Column-major 3x3.
  void SetMat3(const std::string& uniform, const float* values) const;

  uint32_t GlName() const { return program_; }
  const std::string& Label() const { return label_; }

 private:
  ShaderProgram() = default;
  uint32_t program_ = 0;
  uint64_t epoch_ = 0;
  std::string label_;
  mutable std::unordered_map<std::string, int32_t> locations_;
};

}  // namespace platform
