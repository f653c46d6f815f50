#pragma once

#include <cstdlib>
#include <memory>

// A reply of xcb's, which the caller owns and frees with free().
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;
