// Dependent codes of set lines, against a fixture field and catalog.
#include <gtest/gtest.h>

#include <map>

#include "calc/DependentCode.h"

namespace kesto {
namespace {

// Both lookups go through Find, which upper-cases the code it is asked for, so "cas" and "CAS"
// reach the same entry. The pointer it returns doubles as their result: null turns into false and
// leaves out as the caller had it.
class FixtureCatalog : public DependentProfiles {
public:
    struct Prof { QString pr1, pr2; QString zub[8]; };
    std::map<QString, Prof> profiles;  // upper-case codes

    // Just the key is upper-cased; the generated texts keep the spelling passed in. Slots 1 to 7
    // are filled, so k serves directly as the index and slot 0 stays empty: code "B" gets "B_Z2"
    // in zub[2].
    void Add(const QString& code, const QString& pr1, const QString& pr2) {
        Prof p{pr1, pr2, {}};
        for (int k = 1; k <= 7; ++k)
            p.zub[k] = code + "_Z" + QString::number(k);
        profiles[code.toUpper()] = p;
    }
    const Prof* Find(QStringView code) const {
        auto it = profiles.find(code.toString().toUpper());
        return it == profiles.end() ? nullptr : &it->second;
    }
    bool DependentProfile(QStringView code, int which, QString& out) const override {
        const Prof* p = Find(code);
        if (p)
            out = which == 1 ? p->pr1 : p->pr2;
        return p;
    }
    bool DependentItem(QStringView code, int k, QString& out) const override {
        const Prof* p = Find(code);
        if (p)
            out = p->zub[k];
        return p;
    }
};

TEST(AdjoiningPart, Parts) {
    EXPECT_EQ(AdjoiningPart("A$B", 1), "A");
    EXPECT_EQ(AdjoiningPart("A$B", 2), "B");
    // A part number past the last one yields the last part, so part 3 of two is still "B" and a
    // text without "$" is its own part 4.
    EXPECT_EQ(AdjoiningPart("A$B", 3), "B");
    EXPECT_EQ(AdjoiningPart("A$B$C", 2), "B");
    EXPECT_EQ(AdjoiningPart("A", 4), "A");
}

TEST(DependentCode, Table) {
    FixtureCatalog cat;
    cat.Add("CAS", "CASP1", "CASP2");
    cat.Add("KP", "KPP1", "KPP2");
    cat.Add("A", "AP1", "AP2");
    cat.Add("B", "BP1", "BP2");
    // CASP1 is itself a catalog entry so that "3.1" can take two steps: 3 leads from CAS to its
    // first profile CASP1, and .1 to that profile's item CASP1_Z1.
    cat.Add("CASP1", "", "");
    cat.Add("LEFT", "L1", "L2");
    cat.Add("BOT", "D1", "D2");

    DependentField f;
    f.AdjProfile = "A$B"; f.FAP_Color = "cA";
    f.Casement = "@CAS"; f.FCA_Color = "cC";
    f.KickPlate = "KP"; f.FKP_Color = "cK";
    f.MeetingRail = "MR"; f.FMR_Color = "cM";
    OuterLines o;
    // The "@" has to be dropped before the catalog is asked, or "8L" would not reach LEFT and its
    // L1.
    o.Left = {"@LEFT", "colL", true};
    o.Right = {"NOPE", "colR", true};
    o.Top = {"", "", false};
    o.Bottom = {"BOT", "colD", true};

    struct C { const char* number; const char* item; const char* colour; };
    const C cases[] = {
        {"0", "A$B", "cA"},
        {"0$1", "A", "cA"},
        {"0$2", "B", "cA"},
        {"0$3", "B", "cA"},
        {"0$4", "B", "cA"},
        {"0.2", "B_Z2", ""},
        {"0$2.3", "B_Z3", ""},
        {"1", "@CAS", "cC"},  // the result keeps its "@"
        {"2", "KP", "cK"},
        {"3", "CASP1", "cC"},
        {"4", "CASP2", "cC"},
        {"5", "KPP1", "cK"},
        {"6", "KPP2", "cK"},
        {"7", "MR", "cM"},
        {"3.1", "CASP1_Z1", ""},
        {"1.2", "CAS_Z2", ""},
        {"1.9", "??", ""},
        {"7.1", "", ""},  // MR is not in the catalog
        {"8L", "L1", "colL"},
        {"8l", "L1", "colL"},
        {"9L", "L2", "colL"},
        {"9D", "D2", "colD"},
        {"8R", "??", "keep"},  // not in the catalog
        {"8U", "??", "keep"},  // no such line
        {"12", "??", "cC"},
        {"9", "??", "keep"},
        {"1$", "@CAS", "cC"},
        {"1234", "??", "cC"},
    };
    for (const auto& c : cases) {
        // The preset tells an untouched colour from one set to empty: "8R" must leave "keep",
        // while "0.2" must overwrite it with "".
        QString colour = "keep";
        EXPECT_EQ(ResolveDependentCodeIn(f, o, cat, QString::fromUtf8(c.number), colour), c.item)
            << c.number;
        EXPECT_EQ(colour, c.colour) << c.number;
    }

    f.Casement.clear();
    QString colour;
    EXPECT_EQ(ResolveDependentCodeIn(f, o, cat, u"1", colour), "");
    EXPECT_EQ(ResolveDependentCodeIn(f, o, cat, u"3", colour), "");
    EXPECT_EQ(ResolveDependentCodeIn(f, o, cat, u"1.2", colour), "");
}

}  // namespace
}  // namespace kesto
