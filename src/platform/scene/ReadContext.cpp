/*
 * Tracks the place being read in authored content and resolves what a field there refers to.
 * Nested Steps extend the field path and replace the source text, and their destructors put both
 * back, so Fail can name the spot at any depth. FindNode starts from the node being read and
 * widens its search outwards; it relies on the node and the prototype holders having been set for
 * the current field.
 */
#include "platform/scene/ReadContext.h"

#include "platform/inject/Container.h"

namespace Platform {

void ReadContext::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}{}{}", source, fieldPath, fieldPath.empty() ? "" : ": ", message));
}

Node* ReadContext::FindNode(std::string_view pathEnd, const std::function<bool(Node&)>& accepts) const {
    if (pathEnd == ".") {
        return node != nullptr && accepts(*node) ? node : nullptr;
    }
    const auto amongPrototypes = [&](const Node& holder) -> Node* {
        for (const auto& prototype : holder.prototypes) {
            if (prototype->name == pathEnd && accepts(*prototype)) {
                return prototype.get();
            }
        }
        return nullptr;
    };
    for (Node* scope = node; scope != nullptr; scope = scope->parent) {
        // The node itself is passed over here, so ".." can only give an ancestor.
        if (pathEnd == ".." && scope != node && accepts(*scope)) {
            return scope;
        }
        if (Node* found = amongPrototypes(*scope)) {
            return found;
        }
        if (Node* found = FindBelow(*scope, pathEnd, accepts)) {
            return found;
        }
    }
    // A prototype is shared by all instances, so of the template around it, it can reach only other prototypes.
    for (size_t i = prototypeHolders.size(); i-- > 0;) {
        for (const Node* scope = prototypeHolders[i]; scope != nullptr; scope = scope->parent) {
            if (Node* found = amongPrototypes(*scope)) {
                return found;
            }
        }
    }
    return nullptr;
}

void* ReadContext::FindHelper(const TypeKey& key) const {
    return helpers != nullptr ? helpers->TryResolve(key) : nullptr;
}

Node* ReadContext::FindBelow(Node& top, std::string_view pathEnd, const std::function<bool(Node&)>& accepts) {
    return top.Search([&](Node& candidate) { return candidate.PathEndsWith(pathEnd) && accepts(candidate); });
}

// With the path at "Button", a step into "size" makes it "Button.size" and remembers length 6, to
// which the destructor cuts it back. An empty field adds no dot, and an empty source keeps the
// outer one.
ReadContext::Step::Step(ReadContext& context, std::string_view field, std::string_view source)
    : context(context), outerSource(context.source), outerLength(context.fieldPath.size()) {
    context.fieldPath += context.fieldPath.empty() || field.empty() ? "" : ".";
    context.fieldPath += field;
    if (!source.empty()) {
        context.source = source;
    }
}

ReadContext::Step::~Step() {
    context.source = outerSource;
    context.fieldPath.resize(outerLength);
}

} // namespace Platform
