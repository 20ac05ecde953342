#pragma once
// Readable type names for error messages ("game::ISlotModel", not "N4game10ISlotModelE").
#include <string>
#include <typeinfo>

namespace engine::di {

std::string Demangle(const char* mangledName);

template <class T>
std::string TypeName() {
    return Demangle(typeid(T).name());
}

}  // namespace engine::di
