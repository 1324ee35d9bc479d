// Stream insertion of text ranges.
#include <ravix/test/basic_cstring.hpp>

#include <ostream>

namespace ravix {
namespace unit_test {

std::ostream& operator<<(std::ostream& os, const_string text) {
    std::ostream::sentry guard(os);
    if (!guard)
        return os;
    std::streamsize const size = static_cast<std::streamsize>(text.size());
    std::streamsize const padding = os.width() > size ? os.width() - size : 0;
    bool const pad_left = (os.flags() & std::ios_base::adjustfield) != std::ios_base::left;
    if (pad_left)
        for (std::streamsize i = 0; i < padding; ++i)
            os.put(os.fill());
    os.write(text.begin(), size);
    if (!pad_left)
        for (std::streamsize i = 0; i < padding; ++i)
            os.put(os.fill());
    os.width(0);
    return os;
}

} // namespace unit_test
} // namespace ravix
