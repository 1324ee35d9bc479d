// The output operator of module.cpp's point.
#include <ostream>

namespace geometry {
struct point {
    int x;
    int y;
};
std::ostream& operator<<(std::ostream& os, point const& p) {
    return os << '(' << p.x << ", " << p.y << ')';
}
} // namespace geometry
