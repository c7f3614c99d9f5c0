#pragma once

#include "platform/scene/Node.h"

#include <stdexcept>

namespace Platform {

/// A fault in authored content. Its text begins with the file and line.
class ContentError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One reading of a template or a data asset: where it has got to, and what field types need to resolve their values.
class ReadContext {
public:
    /// `helpers` holds whatever FieldTraits look for with Find; `source` names the asset until a line is known.
    explicit ReadContext(Container* helpers = nullptr, std::string source = {})
        : helpers(helpers), assetName(std::move(source)), source(assetName) {}
    // The place being read may lie in the context itself.
    ReadContext(const ReadContext&) = delete;
    ReadContext& operator=(const ReadContext&) = delete;

    /// Null when the reader brought no `T`.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindHelper(KeyOf<T>));
    }

    /// Throws a ContentError that names the file, the line and the field.
    [[noreturn]] void Fail(std::string_view message) const;

    /// The nearest node whose path ends so and that `accepts`: first below the node being read, then further and
    /// further out, prototypes included. "." is that node, ".." the nearest ancestor that fits.
    Node* FindNode(std::string_view pathEnd, const std::function<bool(Node&)>& accepts) const;

    /// Marks the field being read, and the line if it is known, for as long as it lives. The text of `source` must
    /// outlast the step, as the content being read does.
    class Step {
    public:
        Step(ReadContext& context, std::string_view field, std::string_view source = {});
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ReadContext& context;
        std::string_view outerSource;
        size_t outerLength;
    };

private:
    friend class TemplateReader;

    void* FindHelper(const TypeKey& key) const;
    static Node* FindBelow(Node& top, std::string_view pathEnd, const std::function<bool(Node&)>& accepts);

    Container* helpers;
    std::string assetName;
    /// The file and line being read: the asset's name, or a text of the content itself.
    std::string_view source;
    std::string fieldPath;
    Node* node = nullptr;
    /// The nodes that hold the prototypes which `node` lies in, outermost first.
    std::vector<Node*> prototypeHolders;
};

} // namespace Platform
