// The results reporter: keeps the report settings and walks the test tree,
// handing every reported unit to the report format.
#include <ravix/test/results_reporter.hpp>

#include <ravix/test/framework.hpp>
#include <ravix/test/impl/report_buffer.hpp>
#include <ravix/test/impl/stream_format.hpp>
#include <ravix/test/output/plain_report_formatter.hpp>
#include <ravix/test/output/xml_report_formatter.hpp>
#include <ravix/test/results_collector.hpp>

#include <iostream>
#include <memory>

namespace ravix {
namespace unit_test {
namespace results_reporter {

namespace {

class results_reporter_impl : public test_tree_visitor {
public:
    results_reporter_impl()
        : target(std::cerr), level(report_confirm), formatter(new output::plain_report_formatter) {}

    // The stream leaves the reporter as it came.
    ~results_reporter_impl() override {
        formatter.reset();
        target.restore();
    }

    std::ostream& stream() const { return target.stream(); }

    void visit(test_case const& tc) override {
        formatter->test_unit_report_start(tc, stream());
        formatter->test_unit_report_finish(tc, stream());
    }

    bool test_suite_start(test_suite const& ts) override {
        formatter->test_unit_report_start(ts, stream());
        if (level == report_detailed && !results_collector.results(ts.id).skipped)
            return true;
        formatter->test_unit_report_finish(ts, stream());
        return false;
    }

    void test_suite_finish(test_suite const& ts) override {
        formatter->test_unit_report_finish(ts, stream());
    }

    // Every report is written with the formatting the stream had when it
    // was set; test code's own formatting of it is back after the report.
    ut_detail::installed_stream target;
    report_level level;
    std::unique_ptr<format> formatter;
};

results_reporter_impl& s_rr_impl() {
    static results_reporter_impl the_inst;
    return the_inst;
}

// Puts the level in force back however the report ends, so a report asked
// for at another level never changes the settings.
class level_restorer {
public:
    explicit level_restorer(report_level& level) : m_level(level), m_saved(level) {}
    ~level_restorer() { m_level = m_saved; }
    level_restorer(level_restorer const&) = delete;
    level_restorer& operator=(level_restorer const&) = delete;

private:
    report_level& m_level;
    report_level const m_saved;
};

} // namespace

void set_level(report_level l) {
    if (l != report_invalid)
        s_rr_impl().level = l;
}

void set_stream(std::ostream& s) {
    results_reporter_impl& impl = s_rr_impl();
    ut_detail::install(impl.target, s);
}

void set_format(format* f) {
    results_reporter_impl& impl = s_rr_impl();
    // Installing the format in force again must not destroy it.
    if (f && f != impl.formatter.get())
        impl.formatter.reset(f);
}

void set_format(output_format of) {
    if (of == output_hrf)
        set_format(new output::plain_report_formatter);
    else if (of == output_xml)
        set_format(new output::xml_report_formatter);
}

void make_report(report_level l, unsigned long id) {
    results_reporter_impl& impl = s_rr_impl();
    if (l == report_invalid)
        l = impl.level;
    if (l == report_none)
        return;
    if (id == invalid_unit_id)
        id = framework::master_test_suite().id;

    ut_detail::scoped_stream_format format(impl.target);
    level_restorer restorer(impl.level);
    impl.level = l;

    std::ostream& ostr = impl.stream();
    ut_detail::report_buffer const buffer(ostr);
    impl.formatter->results_report_start(ostr);
    if (l == report_confirm)
        impl.formatter->do_confirmation_report(framework::get<test_unit>(id), ostr);
    else if (l == report_short || l == report_detailed)
        traverse_test_tree(id, impl);
    impl.formatter->results_report_finish(ostr);
}

} // namespace results_reporter
} // namespace unit_test
} // namespace ravix
