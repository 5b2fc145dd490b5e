// The process-wide stream behind qv::toString.
#include "qv/QVString.h"

namespace qv::detail {

std::ostringstream& sharedTextStream() {
    static std::ostringstream stream;
    return stream;
}

} // namespace qv::detail
