#pragma once
// A position drawn inside a surface of another: the field of the surface
// names it in its glass as "#" + the child's name, and the child is stored as
// a position of its own whose Parent is the holder's number. These are the
// steps of the "Structure in structure" tool that need no window: which field
// of the marked surface may hold a child, what the user may call it, the
// stored child of that name, and the size the holder's calculation gives it.

#include <QString>
#include <cstdint>

namespace kesto {

class Database;
class WDPosition;
struct CalcContext;

inline constexpr int32_t kMsgNestedNameQuestion = 237;  // "... <glass> ?"
inline constexpr int32_t kMsgNestedNameCaption = 226;
inline constexpr int32_t kMsgNestedNamePrompt = 234;
inline constexpr int32_t kMsgNameWithUnderscore = 180;
inline constexpr int32_t kMsgSaveHolderFirst = 57;
inline constexpr int32_t kMsgErrorTitle = 15;
inline constexpr int32_t kMsgSurfaceSharesItsField = 257;
inline constexpr int32_t kMsgSurfaceWithoutField = 3801;
inline constexpr int32_t kMsgNestedUnsavedChanges = 3802;

// "#" followed by at least one more character: a field holding a nested position.
bool IsNestedPositionRef(const QString& glass);

// What the field of the marked surface allows.
enum class NestedSurfaceState {
    Ok,           // the surface has a field that lists it
    NoSurface,    // no surface of that number
    NoField,      // the surface has no field on the level
    SharedField,  // its field is the one that takes every remaining surface
};
struct NestedSurface {
    NestedSurfaceState State = NestedSurfaceState::NoSurface;
    int32_t Field = -1;  // slot of the owning field (NoField: -1)
};
// The field that owns surface number `surface` (1-based) on `level`.
NestedSurface NestedSurfaceField(const WDPosition& position, int32_t surface, int32_t level);

// The answer to the name question.
enum class NestedNameAnswer {
    Unchanged,  // no nested-position reference: the field stays as it is
    Refused,    // contains "_" (it parts holder and child in file names)
    Reference,  // "#" + a name: the surface holds that child from now on
};
NestedNameAnswer CheckNestedName(const QString& value);

// Gives surface number `surface` (1-based) a field of its own on `level`
// (split out of `field`, its present field), sets its glass to `reference`
// and clears its glazing bead (the child brings its own glazing).
// The slot of that field, or -1 with nothing changed when the surface cannot
// get a field of its own.
int32_t SetNestedReference(WDPosition& position, int32_t surface, int32_t field, int32_t level,
                           const QString& reference);

// POS_NR of the stored child `childName` of position `parentNr`, -1 when
// there is none.
int32_t FindNestedChild(Database& projects, int32_t parentNr, const QString& childName);

// The size of a child in its holder: the clear width and height on `level` of
// the first surface whose field on that level holds "#" + childName, after the
// holder's calculation.
struct NestedChildSize {
    bool Found = false;
    double Width = 0.0, Height = 0.0;
};
// Brings the holder's spans, surfaces and material list up to date (the
// stored children are calculated into its list) and measures the child's surface.
NestedChildSize SizeNestedChild(WDPosition& holder, const CalcContext& context, int32_t level,
                                const QString& childName);
// The same, read from a holder calculated already.
NestedChildSize MeasuredChildSize(const WDPosition& holder, int32_t level, const QString& childName);

}  // namespace kesto
