// The table of the title's country pictures, one row per country of the country list.
#pragma once

#include <string>
#include <vector>

#include "app/SingleTon.h"

// Picture ids: 0 start button, 1 start button pressed, 2 title logo.
class CountryImage : public SingleTon<CountryImage> {
public:
    static constexpr int kImageCount = 3;

    // Builds the table for every code of the country list, in its order.
    void init();

    // File of picture `id` for country `index`: the base name plus ".png" for
    // Korea, plus "_" + suffix + ".png" otherwise; "" for an id outside 0..2.
    std::string getCountryImageChannel(int index, int id) const;
    // File of picture `id` for the current country, from the table; "" for an
    // id outside 0..2 or before init().
    std::string getImageChannel(int id) const;

private:
    std::vector<std::vector<std::string>> imageTable;
};
