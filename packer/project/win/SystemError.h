// The system's own text for a Windows error code, as a message's reason
// ("Access is denied"), in the form the POSIX build's strerror texts have.
#pragma once

#include <string>

namespace lumafold::win {

std::string SystemReason(unsigned long error);

} // namespace lumafold::win
