// Reading the node tree that the lunadex binary dumps (`dump FILE`, `--dump-tree FILE`).
#pragma once

#include <rapidjson/document.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace journeys {

class TreeDump {
public:
    explicit TreeDump(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        json_ = text.str();
        document_.Parse(json_.c_str());
    }

    bool valid() const { return !document_.HasParseError() && document_.IsObject(); }

    // Calls `visit` for every node, depth first, with the node and its parent's class.
    void forEach(
        const std::function<void(const rapidjson::Value&, const std::string& parentClass)>& visit) const {
        if (valid()) walk(document_, "", visit);
    }

    static std::string classOf(const rapidjson::Value& node) {
        return node.HasMember("class") && node["class"].IsString() ? node["class"].GetString() : "";
    }

    // Classes of the children of every node of class `parent`.
    std::vector<std::string> childClassesOf(const std::string& parent) const {
        std::vector<std::string> classes;
        forEach([&](const rapidjson::Value& node, const std::string& parentClass) {
            if (parentClass == parent) classes.push_back(classOf(node));
        });
        return classes;
    }

    // Stickers on the canvas: the children of the canvas that are stickers (not its trash bar).
    int canvasStickerCnt() const {
        int count = 0;
        for (const std::string& c : childClassesOf("ViewSpace")) {
            if (c.find("Sticker") != std::string::npos || c.find("NamePlate") != std::string::npos) ++count;
        }
        return count;
    }

    bool hasClass(const std::string& name) const {
        bool found = false;
        forEach([&](const rapidjson::Value& node, const std::string&) {
            found = found || classOf(node) == name;
        });
        return found;
    }

    bool hasName(const std::string& name) const {
        bool found = false;
        forEach([&](const rapidjson::Value& node, const std::string&) {
            found = found ||
                    (node.HasMember("name") && node["name"].IsString() && node["name"].GetString() == name);
        });
        return found;
    }

    // True when some node has the property `key` with exactly `value` (labels' "text", sprites' "image"
    // and "frame", buttons' "normal" and "enabled").
    bool hasProperty(const std::string& key, const std::string& value) const {
        bool found = false;
        forEach([&](const rapidjson::Value& node, const std::string&) {
            found = found || propertyOf(node, key) == value;
        });
        return found;
    }
    bool hasText(const std::string& text) const { return hasProperty("text", text); }

    static std::string propertyOf(const rapidjson::Value& node, const std::string& key) {
        if (!node.HasMember("properties") || !node["properties"].IsObject()) return "";
        const rapidjson::Value& properties = node["properties"];
        const auto found = properties.FindMember(key.c_str());
        return found != properties.MemberEnd() && found->value.IsString() ? found->value.GetString() : "";
    }

    // One line per sticker on the canvas, in drawing order: its class and position, then every text,
    // picture and tint in it, so that two dumps of the same scene give the same lines.
    std::vector<std::string> canvasStickers() const {
        std::vector<std::string> stickers;
        forEach([&](const rapidjson::Value& node, const std::string& parentClass) {
            if (parentClass == "ViewSpace" && classOf(node).find("Sticker") != std::string::npos) {
                stickers.push_back(describe(node));
            }
        });
        return stickers;
    }

    int countOf(const std::string& name) const {
        int count = 0;
        forEach([&](const rapidjson::Value& node, const std::string&) { count += classOf(node) == name; });
        return count;
    }

    const std::string& text() const { return json_; }

private:
    static std::string describe(const rapidjson::Value& node) {
        std::string line = classOf(node);
        if (node.HasMember("position") && node["position"].IsArray() && node["position"].Size() == 2) {
            line += " at " + number(node["position"][0]) + "," + number(node["position"][1]);
        }
        walk(node, "", [&line](const rapidjson::Value& part, const std::string&) {
            for (const char* key : {"text", "frame", "image"}) {
                const std::string value = propertyOf(part, key);
                if (!value.empty()) line += std::string(" ") + key + "=" + value;
            }
            if (part.HasMember("color") && part["color"].IsArray() && part["color"].Size() == 3) {
                const rapidjson::Value& c = part["color"];
                if (!(c[0] == 255 && c[1] == 255 && c[2] == 255)) {
                    line += " tint=" + number(c[0]) + "," + number(c[1]) + "," + number(c[2]);
                }
            }
        });
        return line;
    }

    static std::string number(const rapidjson::Value& value) {
        if (value.IsInt()) return std::to_string(value.GetInt());
        std::ostringstream text;
        text << (value.IsNumber() ? value.GetDouble() : 0.0);
        return text.str();
    }

    static void walk(const rapidjson::Value& node, const std::string& parentClass,
                     const std::function<void(const rapidjson::Value&, const std::string&)>& visit) {
        visit(node, parentClass);
        if (!node.HasMember("children") || !node["children"].IsArray()) return;
        const std::string own = classOf(node);
        for (const rapidjson::Value& child : node["children"].GetArray()) walk(child, own, visit);
    }

    std::string json_;
    rapidjson::Document document_;
};

}  // namespace journeys
