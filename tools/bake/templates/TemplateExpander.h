#pragma once

#include "bake/pipeline/Asset.h"

#include <map>
#include <set>
#include <span>

namespace Bake {

/// Works the `use`, `edit` and `index` of templates into the nodes that they stand for.
class TemplateExpander {
public:
    /// `templates` must outlive the expander.
    explicit TemplateExpander(std::span<const Asset> templates);

    /// The root of the template `key`, expanded. Throws SourceError; `where` is the place that asks for it.
    const Json& Expand(const std::string& key, const std::string& where);

private:
    Json ExpandNode(const Json& written, const std::string& where);
    void Apply(Json& node, const Json& written, const std::string& where);
    void Append(Json& nodes, const Json& written, const std::string& where);
    void Edit(Json& node, const Json& edits, const std::string& where);

    std::map<std::string, const Asset*> templates;
    std::map<std::string, Json> expanded;
    std::set<std::string> underWay;
};

} // namespace Bake
