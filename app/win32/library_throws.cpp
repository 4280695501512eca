// The compatibility file for libstdc++'s own throws, in the shipped program only. The library
// builds each error it throws (length_error, out_of_range, ...) from a copy-on-write string,
// which links in that whole string's code, 30 KB of a program that never reads what such an
// error says: every exception ends in the window procedure's catch (...), whatever its type.
// Thrown as one small exception of ours, they end there just the same.
#include <exception>
#include <new>

#if defined(__GLIBCXX__) // defined by the library's headers, so only after one of them

namespace {

struct LibraryError : std::exception {
    const char* what() const noexcept override { return "C++ library error"; }
};

[[noreturn]] void Throw() {
    throw LibraryError();
}

} // namespace

namespace std {

void __throw_bad_exception() {
    Throw();
}
void __throw_bad_alloc() {
    throw std::bad_alloc();
}
void __throw_bad_array_new_length() {
    throw std::bad_alloc();
}
void __throw_bad_cast() {
    Throw();
}
void __throw_bad_typeid() {
    Throw();
}
void __throw_logic_error(const char*) {
    Throw();
}
void __throw_domain_error(const char*) {
    Throw();
}
void __throw_invalid_argument(const char*) {
    Throw();
}
void __throw_length_error(const char*) {
    Throw();
}
void __throw_out_of_range(const char*) {
    Throw();
}
void __throw_out_of_range_fmt(const char*, ...) {
    Throw();
}
void __throw_runtime_error(const char*) {
    Throw();
}
void __throw_range_error(const char*) {
    Throw();
}
void __throw_overflow_error(const char*) {
    Throw();
}
void __throw_underflow_error(const char*) {
    Throw();
}
void __throw_bad_function_call() {
    Throw();
}

} // namespace std

#endif
