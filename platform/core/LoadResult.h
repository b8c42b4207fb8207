#pragma once
// A loaded value or the reason it could not be loaded.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

template <class T>
class LoadResult {
public:
    static LoadResult Success(T value) {
        LoadResult r;
        r._value.emplace(std::move(value));
        return r;
    }
    static LoadResult Failure(std::string error) {
        LoadResult r;
        r._error = std::move(error);
        return r;
    }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }

    // The value; std::logic_error with the error text when loading failed.
    const T& Value() const {
        if (!_value) throw std::logic_error(_error);
        return *_value;
    }
    T& Value() {
        if (!_value) throw std::logic_error(_error);
        return *_value;
    }
    const std::string& Error() const { return _error; }

private:
    LoadResult() = default;
    std::optional<T> _value;
    std::string _error;
};

}  // namespace Engine
