// JSON description of a node tree: what tests and recorded sessions compare.
#include <cxxabi.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

void writeString(Writer& w, const std::string& s) {
    w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
}

void writeNode(Writer& w, const Node& node) {
    w.StartObject();
    w.Key("class");
    writeString(w, className(node));
    w.Key("tag");
    w.Int(node.getTag());
    w.Key("name");
    writeString(w, node.getName());
    w.Key("position");
    w.StartArray();
    w.Double(node.getPositionX());
    w.Double(node.getPositionY());
    w.EndArray();
    w.Key("z");
    w.Int(node.getLocalZOrder());
    w.Key("visible");
    w.Bool(node.isVisible());
    w.Key("opacity");
    w.Int(node.getOpacity());
    const Color3B color = node.getColor();
    w.Key("color");
    w.StartArray();
    w.Int(color.r);
    w.Int(color.g);
    w.Int(color.b);
    w.EndArray();
    const Rect box = node.getWorldBoundingBox();
    w.Key("bounds");
    w.StartArray();
    w.Double(box.minX());
    w.Double(box.minY());
    w.Double(box.size.width);
    w.Double(box.size.height);
    w.EndArray();
    Node::Properties properties;
    node.describe(properties);
    w.Key("properties");
    w.StartObject();
    for (const auto& [key, value] : properties) {
        writeString(w, key);
        writeString(w, value);
    }
    w.EndObject();
    w.Key("children");
    w.StartArray();
    for (const RefPtr<Node>& child : node.getChildren()) writeNode(w, *child);
    w.EndArray();
    w.EndObject();
}

bool isCalled(const Node& node, const std::string& name) {
    if (node.getName() == name) return true;
    const std::string full = className(node);
    if (full == name) return true;
    const size_t scope = full.rfind("::");
    return scope != std::string::npos && full.compare(scope + 2, std::string::npos, name) == 0;
}

}  // namespace

const Node* findNodeByClassOrName(const Node& root, const std::string& name) {
    if (isCalled(root, name)) return &root;
    for (const RefPtr<Node>& child : root.getChildren()) {
        if (const Node* found = findNodeByClassOrName(*child, name)) return found;
    }
    return nullptr;
}

std::string dumpNodeTree(const Node& root) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeNode(writer, root);
    return buffer.GetString();
}

}  // namespace engine
