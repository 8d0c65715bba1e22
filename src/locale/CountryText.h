// The table of the application's texts, one row per country of the country list.
#pragma once

#include <string>
#include <vector>

#include "app/SingleTon.h"

class CountryText : public SingleTon<CountryText> {
public:
    static constexpr int kTextCount = 39;

    // Builds the table: one row of kTextCount texts per code of the country
    // list, in its order. Call once, after UserData has decided the country.
    void init();

    // The text `id` in the language of country `index`: Japanese for 3, Korean
    // for 1, English otherwise; " " for an id without text.
    std::string getCountryText(int index, int id) const;
    // The text `id` for the current country, from the table; " " for an id
    // outside 0..38 or before init().
    std::string getTypeText(int id) const;
    // The font for the current country.
    std::string getCountryFont() const;

private:
    std::vector<std::vector<std::string>> textTable;
};
