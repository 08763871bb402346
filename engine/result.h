#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quillane {

// The outcome of a call that can fail: its value, or the error that stopped it. Every call of
// the engine and the tool that can fail returns one; none throws across its boundary or writes
// its error through an argument. The error is a one-line reason unless the call needs more
// (a load names the field and the byte where it failed).
//
// One is made only by success() or failure(), so a value and an error never come together.
template <class T, class E = std::string>
class Result {
  public:
    static Result success(T v) { return Result(std::move(v), E{}); }
    static Result failure(E e) { return Result(std::nullopt, std::move(e)); }

    bool ok() const { return value.has_value(); }

    std::optional<T> value;
    E error{};

  private:
    Result(std::optional<T> v, E e) : value(std::move(v)), error(std::move(e)) {}
};

}  // namespace quillane
