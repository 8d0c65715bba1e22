// JSON description of a node tree: what tests and recorded sessions compare.
#include <cxxabi.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "../ui/Utf8.h"
#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Writes a node and everything below it as nested JSON objects, and searches such trees for a
// node. Writing is recursive: a node puts out its own fields, then the properties its class
// describes, then its children in their stored order. Class names, node names and properties pass
// through a UTF-8 repair on their way to the writer. Both searches go depth first, a parent before
// its children, and return the first match or null.
std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence the deleter std::free. If demangling
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

// Texts from the server, the store or a script may hold bytes that are not
// UTF-8; JSON must not, so each such byte becomes U+FFFD.
std::string validUtf8(const std::string& text) {
    std::string valid;
    valid.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        utf8::next(text, offset);
        // A well-formed character of one byte is below 0x80, so a step of a single byte from a
        // higher value marks a bad byte. For the bytes 41 FF 42, a step of one at FF gives "A",
        // U+FFFD, "B".
        const bool malformed = offset - start == 1 && static_cast<unsigned char>(text[start]) >= 0x80;
        if (malformed) {
            valid += "\xEF\xBF\xBD";
        } else {
            valid.append(text, start, offset - start);
        }
    }
    return valid;
}

void writeString(Writer& w, const std::string& s) {
    const std::string valid = validUtf8(s);
    // Passing the length keeps a text with a zero byte inside from being cut there.
    w.String(valid.c_str(), static_cast<rapidjson::SizeType>(valid.size()));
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
        // In an object the writer takes strings in turn as key and value, so these two calls must
        // stay paired and in this order.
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

// Accepts the node's name, its full class name or the part after the last "::". For engine::Label
// the scope is found at 6 and the comparison starts at 8, so "Label" matches too.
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

const Node* findVisibleNodeByName(const Node& root, const std::string& name, const Rect& screen) {
    // A hidden node hides its whole subtree from the search, whatever the children's own flags
    // say.
    if (!root.isVisible()) return nullptr;
    if (root.getName() == name) {
        const Rect box = root.getWorldBoundingBox();
        // A node of the right name with its centre off the screen is passed over, and the search
        // goes on among its children and the nodes after it.
        if (screen.containsPoint({box.midX(), box.midY()})) return &root;
    }
    for (const RefPtr<Node>& child : root.getChildren()) {
        if (const Node* found = findVisibleNodeByName(*child, name, screen)) return found;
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
