/*
 * Turns failures into lines of text and keeps them in a set behind a mutex, which sorts them and
 * drops repeats. Add and Guard both end in AddLine, the one place that inserts.
 */
#include "bake/pipeline/Problems.h"

#include "bake/pipeline/SourceError.h"
#include "platform/scene/ReadContext.h"

#include <fmt/format.h>
#include <yaml-cpp/exceptions.h>

namespace Bake {

void Problems::Add(const std::string& where, const std::string& message) {
    AddLine(SourceError(where, message).what());
}

// The order of the handlers matters: SourceError is a std::exception too, and in the last handler
// its text, which already names a place, would get `where` in front of it.
void Problems::Guard(const std::string& where, const std::function<void()>& work) {
    try {
        work();
    } catch (const SourceError& failure) {
        AddLine(failure.what());
    } catch (const Platform::ContentError& failure) {
        AddLine(failure.what());
    } catch (const YAML::Exception& failure) {
        // The parser knows the line but not the file. `msg` is the bare message, whereas what()
        // would repeat the position.
        Add(failure.mark.is_null() ? where : fmt::format("{}:{}", where, failure.mark.line + 1), failure.msg);
    } catch (const std::exception& failure) {
        Add(where, failure.what());
    }
}

bool Problems::Empty() const {
    const std::scoped_lock lock(mutex);
    return lines.empty();
}

std::vector<std::string> Problems::Lines() const {
    const std::scoped_lock lock(mutex);
    return {lines.begin(), lines.end()};
}

void Problems::AddLine(std::string line) {
    const std::scoped_lock lock(mutex);
    lines.insert(std::move(line));
}

} // namespace Bake
