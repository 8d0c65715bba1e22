// A grid of numbered cells drawn by the engine into PNG pages, as many pages as the cells need.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/scene/Node.h"

namespace contactsheets {

class ContactSheet {
public:
    // Builds what one cell shows, in the cell's space (origin bottom-left, cell size).
    using CellContent = std::function<engine::RefPtr<engine::Node>()>;

    // Pages are named "<name>_p<page>.png"; each holds columns x rows cells of `cell` pixels.
    ContactSheet(std::string name, engine::Size cell, int columns, int rows);

    // A cell with its number in the corner; featured cells get the featured background.
    void add(int number, bool featured, CellContent content);

    const std::string& name() const { return name_; }

    // Draws every page into `directory`; the files written, in page order.
    // Empty on a drawing failure (logged).
    std::vector<std::string> write(const std::string& directory) const;

private:
    struct Cell {
        int number;
        bool featured;
        CellContent content;
    };

    bool writePage(const std::string& path, size_t first) const;

    std::string name_;
    engine::Size cell_;
    int columns_;
    int rows_;
    std::vector<Cell> cells_;
};

}  // namespace contactsheets
