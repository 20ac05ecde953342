/*
 * Turns a mangled type name into readable text, or returns it unchanged when demangling fails.
 */
#include "engine/di/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::di {

std::string Demangle(const char* mangledName) {
    int status = 0;
    // The demangler allocates with malloc, so free must release the result.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangledName);
}

}  // namespace engine::di
