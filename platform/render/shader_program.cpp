/*
 * Compiles and links shader pairs and wraps the result with its uniform setters. Create builds
 * both stages through Compile, links them, and hands out an object only on success. Each setter
 * makes the program current and finds its location through a cache filled on first use. The epoch
 * stored at creation ties the GL name to its device.
 */
#include "platform/render/shader_program.h"

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/gl_api.h"

namespace platform {
namespace {

GLuint Compile(GLenum stage, std::string_view source, std::string_view label) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  // The length is passed explicitly because a string_view need not end in a zero.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // The driver may report a log length of 0, so the buffer keeps at least one character.
    std::string message(static_cast<size_t>(logLength > 0 ? logLength : 1), '\0');
    glGetShaderInfoLog(shader, logLength, nullptr, message.data());
    Log::Error("shader ", label, ": ", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
               " stage does not compile: ", message);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Create(std::string_view vertexSource, std::string_view fragmentSource,
                                                     std::string_view label) {
  if (gl::CurrentEpoch() == 0) {
    Log::Error("shader ", label, ": no graphics device");
    return nullptr;
  }
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, label);
  // The fragment stage is tried only once the vertex stage compiles, so a failure logs one stage,
  // and only vs can be left over to delete.
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, label) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // GL keeps an attached shader alive until its program goes, so deleting both here leaves the
  // program intact and covers the link failure path too.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    std::string message(static_cast<size_t>(logLength > 0 ? logLength : 1), '\0');
    glGetProgramInfoLog(program, logLength, nullptr, message.data());
    Log::Error("shader ", label, ": does not link: ", message);
    glDeleteProgram(program);
    return nullptr;
  }
  auto result = std::unique_ptr<ShaderProgram>(new ShaderProgram());
  result->program_ = program;
  result->epoch_ = gl::CurrentEpoch();
  result->label_ = std::string(label);
  return result;
}

ShaderProgram::~ShaderProgram() {
  // Once the device has changed, the same number may name another program, so it is deleted only
  // in its own epoch.
  if (program_ && epoch_ == gl::CurrentEpoch()) glDeleteProgram(program_);
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int32_t ShaderProgram::Location(const std::string& uniform) const {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  const GLint location = glGetUniformLocation(program_, uniform.c_str());
  // A missing uniform is cached as -1 as well, so it isn't looked up again; GL silently ignores
  // values sent to location -1.
  locations_.emplace(uniform, location);
  return location;
}

// glUniform calls write to the program in use, so every setter binds its own first and leaves it
// bound afterwards.
void ShaderProgram::SetInt(const std::string& uniform, int value) const {
  Use();
  glUniform1i(Location(uniform), value);
}
void ShaderProgram::SetFloat(const std::string& uniform, float value) const {
  Use();
  glUniform1f(Location(uniform), value);
}
void ShaderProgram::SetVec2(const std::string& uniform, Vec2 value) const {
  Use();
  glUniform2f(Location(uniform), value.x, value.y);
}
void ShaderProgram::SetColor(const std::string& uniform, Color value) const {
  Use();
  glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}
// values must point at nine floats; GL_FALSE means they are taken column by column, without
// transposing.
void ShaderProgram::SetMat3(const std::string& uniform, const float* values) const {
  Use();
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, values);
}

}  // namespace platform
