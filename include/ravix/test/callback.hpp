// callback0: a copyable, reference-counted holder of any callable taking no
// arguments; test case bodies and monitored calls are passed around as these.
#ifndef RAVIX_TEST_CALLBACK_HPP
#define RAVIX_TEST_CALLBACK_HPP

#include <type_traits>

namespace ravix {
namespace unit_test {
namespace ut_detail {

// The result type of a test case body, which carries no value.
struct unused {};

template <typename R> class callback0_impl {
public:
    callback0_impl() : m_refs(1) {}
    virtual ~callback0_impl() {}
    virtual R invoke() = 0;

    long m_refs;
};

template <typename R, typename F> class callback0_impl_t : public callback0_impl<R> {
public:
    explicit callback0_impl_t(F const& f) : m_f(f) {}
    R invoke() override { return m_f(); }

private:
    F m_f;
};

// A body's own result is dropped, so void functions and lambdas fit.
template <typename F> class callback0_impl_t<unused, F> : public callback0_impl<unused> {
public:
    explicit callback0_impl_t(F const& f) : m_f(f) {}
    unused invoke() override {
        m_f();
        return unused();
    }

private:
    F m_f;
};

} // namespace ut_detail

template <typename R = ut_detail::unused> class callback0 {
public:
    callback0() : m_impl(nullptr) {}

    template <typename F, typename = typename std::enable_if<
                              !std::is_same<typename std::decay<F>::type, callback0>::value>::type>
    callback0(F f) // NOLINT: implicit by design
        : m_impl(new ut_detail::callback0_impl_t<R, F>(f)) {}

    callback0(callback0 const& other) : m_impl(other.m_impl) {
        if (m_impl)
            ++m_impl->m_refs;
    }
    callback0& operator=(callback0 const& other) {
        callback0 copy(other);
        ut_detail::callback0_impl<R>* tmp = m_impl;
        m_impl = copy.m_impl;
        copy.m_impl = tmp;
        return *this;
    }
    ~callback0() {
        if (m_impl && --m_impl->m_refs == 0)
            delete m_impl;
    }

    R operator()() const { return m_impl->invoke(); }
    explicit operator bool() const { return m_impl != nullptr; }

private:
    ut_detail::callback0_impl<R>* m_impl;
};

} // namespace unit_test
} // namespace ravix

#endif
