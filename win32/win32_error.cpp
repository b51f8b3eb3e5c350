/*
 * Turns the thread's last Windows error into an Exception, reading the code before building the
 * message can change it.
 */
#include "win32/win32_error.h"

#include <windows.h>

#include <string>

#include "calc/exceptions.h"

namespace vintrel {

void ThrowLastError(std::string_view function)
{
    const unsigned long error = GetLastError();
    throw Exception(std::string(function) + " failed with error " + std::to_string(error));
}

}  // namespace vintrel
