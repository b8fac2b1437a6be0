// A function that its owner calls back. Calling an empty one does nothing and answers the result's default value.
// It may be cleared or replaced, and its owner destroyed, from inside the call.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace lantern {

template <class Signature = void()>
class Callback;

template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function, class = std::enable_if_t<!std::is_same_v<Function, Callback> &&
                                                       std::is_invocable_r_v<Result, Function&, Args...>>>
    Callback(Function function) : function_(std::make_shared<std::function<Result(Args...)>>(std::move(function)))
    {
    }

    explicit operator bool() const { return function_ && *function_; }

    Result operator()(Args... args) const
    {
        if (!*this)
            return Result();
        const auto running = function_;
        return (*running)(std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<const std::function<Result(Args...)>> function_;
};

} // namespace lantern
