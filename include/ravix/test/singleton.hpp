// singleton: the base of the library's single-instance services.
#ifndef RAVIX_TEST_SINGLETON_HPP
#define RAVIX_TEST_SINGLETON_HPP

#include <ravix/test/export.hpp>

namespace ravix {
namespace unit_test {

class RAVIX_TEST_API noncopyable {
protected:
    noncopyable() = default;
    ~noncopyable() = default;

public:
    noncopyable(noncopyable const&) = delete;
    noncopyable& operator=(noncopyable const&) = delete;
};

// Created on the first call of instance(), destroyed at process exit.
// A derived service declares `friend class singleton<Derived>;` so that its
// constructor may stay private. Exported, so that a module and the library
// share the one instance, whatever visibility either is built with.
template <typename Derived> class RAVIX_TEST_API singleton : private noncopyable {
public:
    static Derived& instance() {
        static Derived the_instance;
        return the_instance;
    }

protected:
    singleton() = default;
    ~singleton() = default;
};

} // namespace unit_test
} // namespace ravix

#endif
