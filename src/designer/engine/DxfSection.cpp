#include "designer/engine/DxfSection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <map>
#include <numbers>

#include "app/engine/Messages.h"
#include "designer/engine/Drawing.h"
#include "platform/Canvas.h"

namespace kesto {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr int kMaxInsertDepth = 8;
// A profile section is a few hundred lines. Blocks inserted into blocks
// multiply: a drawing that would expand past this many lines (or block
// insertions) is refused instead of filling the memory.
constexpr size_t kMaxSegments = 1000000;

// Collects the entities of the model space and of every block, then expands
// the block references into the model space.
class Collector : public DL_CreationAdapter {
public:
    struct Block {
        QPointF base;
        std::vector<std::pair<QPointF, QPointF>> segments;
        std::vector<DL_InsertData> inserts;
    };

    void addBlock(const DL_BlockData& d) override {
        current_ = &blocks_[d.name];
        current_->base = QPointF(d.bpx, d.bpy);
    }
    void endBlock() override { current_ = &model_; }
    void addLine(const DL_LineData& d) override { Add(QPointF(d.x1, d.y1), QPointF(d.x2, d.y2)); }
    void addCircle(const DL_CircleData& d) override { AddArc(d.cx, d.cy, d.radius, 0.0, 360.0); }
    void addArc(const DL_ArcData& d) override {
        // Counter-clockwise from angle1 to angle2: at most one turn.
        const auto turn = [](double a) {
            a = std::fmod(a, 360.0);
            return a < 0 ? a + 360.0 : a;
        };
        const double a1 = turn(d.angle1);
        double a2 = turn(d.angle2);
        if (a2 <= a1) a2 += 360.0;
        AddArc(d.cx, d.cy, d.radius, a1, a2);
    }
    void addPolyline(const DL_PolylineData& d) override {
        EndPolyline();
        polyClosed_ = (d.flags & 1) != 0;
        inPolyline_ = true;
    }
    void addVertex(const DL_VertexData& d) override {
        if (inPolyline_) vertices_.emplace_back(d.x, d.y);
    }
    void endEntity() override { EndPolyline(); }
    void endSequence() override { EndPolyline(); }
    void addInsert(const DL_InsertData& d) override {
        EndPolyline();
        current_->inserts.push_back(d);
    }

    // dxflib reads a number from a value holding nothing but blanks as
    // whatever its variable held before, which differs from one reading to
    // the next: such a file has no drawing of its own.
    void processCodeValuePair(unsigned int code, const std::string& value) override {
        const bool number = (code >= 10 && code <= 59) || (code >= 110 && code <= 149) ||
                            (code >= 210 && code <= 239) || (code >= 1010 && code <= 1059);
        if (number && value.find_first_not_of(" \t\n\v\f\r") == std::string::npos) blankNumber_ = true;
    }
    bool BlankNumber() const { return blankNumber_; }

    // False when the drawing expands past kMaxSegments.
    bool Finish(std::vector<std::pair<QPointF, QPointF>>& out) {
        EndPolyline();
        work_ = 0;
        return Expand(model_, QTransform(), 0, out);
    }

private:
    void Add(QPointF a, QPointF b) {
        EndPolyline();
        current_->segments.emplace_back(a, b);
    }
    void AddArc(double cx, double cy, double r, double a1, double a2) {
        EndPolyline();
        if (!std::isfinite(r) || r <= 0 || !std::isfinite(a1) || !std::isfinite(a2)) return;
        const int steps = std::max(2, int(std::ceil((a2 - a1) / 10.0)));
        QPointF prev(cx + r * std::cos(a1 * kDegree), cy + r * std::sin(a1 * kDegree));
        for (int i = 1; i <= steps; ++i) {
            const double a = (a1 + (a2 - a1) * i / steps) * kDegree;
            const QPointF p(cx + r * std::cos(a), cy + r * std::sin(a));
            current_->segments.emplace_back(prev, p);
            prev = p;
        }
    }
    void EndPolyline() {
        if (!inPolyline_) return;
        inPolyline_ = false;
        for (size_t i = 1; i < vertices_.size(); ++i) current_->segments.emplace_back(vertices_[i - 1], vertices_[i]);
        if (polyClosed_ && vertices_.size() > 2) current_->segments.emplace_back(vertices_.back(), vertices_.front());
        vertices_.clear();
    }
    bool Expand(const Block& b, const QTransform& t, int depth, std::vector<std::pair<QPointF, QPointF>>& out) {
        work_ += b.segments.size() + b.inserts.size();
        if (work_ > kMaxSegments) return false;
        for (const auto& [p, q] : b.segments) out.emplace_back(t.map(p), t.map(q));
        if (depth >= kMaxInsertDepth) return true;
        for (const DL_InsertData& ins : b.inserts) {
            const auto it = blocks_.find(ins.name);
            if (it == blocks_.end()) continue;
            const Block& child = it->second;
            // The block's base point lands on the insertion point.
            QTransform m;
            m.translate(ins.ipx, ins.ipy);
            m.rotate(ins.angle);
            m.scale(ins.sx == 0 ? 1.0 : ins.sx, ins.sy == 0 ? 1.0 : ins.sy);
            m.translate(-child.base.x(), -child.base.y());
            if (!Expand(child, m * t, depth + 1, out)) return false;
        }
        return true;
    }

    Block model_;
    std::map<std::string, Block> blocks_;
    Block* current_ = &model_;
    bool inPolyline_ = false;
    bool polyClosed_ = false;
    std::vector<QPointF> vertices_;
    size_t work_ = 0;
    bool blankNumber_ = false;
};

// dxflib reserves the points of a light-weight polyline, a spline or a leader
// from the count the file gives before it reads them: a damaged count would
// take any amount of memory. The file is read here in pairs of lines as dxflib
// reads it (a line of more than 1023 characters goes in pieces), and a count
// that its file could not hold (each point takes two lines at least) refuses
// the file.
bool CountsFit(const QByteArray& bytes) {
    // dxflib takes a line up to its first NUL character, and keeps the line
    // before in the same place of the pair when a line begins with one.
    std::vector<QByteArray> lines;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', at);
        end = end < 0 ? bytes.size() : end + 1;
        end = std::min(end, at + 1023);
        QByteArray line = bytes.mid(at, end - at);
        if (const qsizetype nul = line.indexOf('\0'); nul >= 0) line.truncate(nul);
        const bool keep = line.isEmpty() && lines.size() >= 2;
        lines.push_back(keep ? lines[lines.size() - 2] : line.trimmed());
        at = end;
    }
    const auto number = [](const QByteArray& text) {
        // As dxflib reads a number: strtol's value, cut to an int.
        const std::string s = text.toStdString();
        return int(std::strtol(s.c_str(), nullptr, 10));
    };
    const size_t most = lines.size() / 2;
    QByteArray entity;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = number(lines[i]);
        const QByteArray& value = lines[i + 1];
        if (code == 0) {
            entity = value;
            continue;
        }
        const bool count = (entity == "LWPOLYLINE" && code == 90) ||
                           (entity == "SPLINE" && (code == 72 || code == 73 || code == 74)) ||
                           (entity == "LEADER" && code == 76);
        if (count && number(value) > 0 && size_t(number(value)) > most) return false;
    }
    return true;
}

}  // namespace

bool DxfShape::Degenerate() const {
    if (Segments.empty()) return true;
    const QPointF first = Segments.front().first;
    for (const auto& [a, b] : Segments)
        if (a != first || b != first) return false;
    return true;
}

bool ReadDxfShape(const QString& path, DxfShape& shape) {
    shape.Segments.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    f.close();
    if (!CountsFit(bytes)) return false;
    Collector c;
    DL_Dxf dxf;
    try {
        if (!dxf.in(QFile::encodeName(path).toStdString(), &c)) return false;
    } catch (...) {
        return false;
    }
    if (c.BlankNumber() || !c.Finish(shape.Segments)) {
        shape.Segments.clear();
        return false;
    }
    // Coordinates that are no numbers are no drawing.
    std::erase_if(shape.Segments, [](const auto& s) {
        return !std::isfinite(s.first.x()) || !std::isfinite(s.first.y()) || !std::isfinite(s.second.x()) ||
               !std::isfinite(s.second.y());
    });
    return true;
}

QString DxfSections::PathOf(const QString& code) const {
    // A code is a file name inside the folder: no separators, no drive, no "." or "..".
    if (code.isEmpty() || code == QLatin1String(".") || code == QLatin1String("..") ||
        code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\')) || code.contains(QLatin1Char(':')))
        return QString();
    for (const QChar ch : code)
        if (ch.unicode() < 0x20) return QString();
    return folder_ + QStringLiteral("DXFs/") + code + QStringLiteral(".dxf");
}

const DxfSections::Entry* DxfSections::Load(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return nullptr;
    Entry& e = cache_[path];
    const QDateTime modified = info.lastModified();
    if (e.size != info.size() || e.modified != modified) {
        e.modified = modified;
        e.size = info.size();
        e.ok = ReadDxfShape(path, e.shape);
        reported_.remove(path);
    }
    return &e;
}

void DxfSections::DrawDxfSection(Canvas& canvas, const QString& code, double angle, bool mirrorV, bool mirrorH,
                                 int x, int y, double scale, QStringList& faults) {
    canvas.SetPenColour(0);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenMode(PenMode::Copy);
    DrawLineInclusive(canvas, x - 5, y - 5, x + 5, y + 5);
    DrawLineInclusive(canvas, x - 5, y + 5, x + 5, y - 5);
    const QString path = PathOf(code);
    if (path.isEmpty()) return;
    const Entry* e = Load(path);
    if (!e) return;
    if (!e->ok || e->shape.Degenerate()) {
        if (!reported_.contains(path)) {
            reported_.insert(path);
            if (!e->ok) faults.append(QStringLiteral("Cannot open the DXF file!"));
            faults.append(GetMessage(316) + QStringLiteral(" - ") + QDir::toNativeSeparators(path));
        }
        return;
    }
    const double c = std::cos(angle * kDegree), s = std::sin(angle * kDegree);
    const auto place = [&](QPointF p) {
        double px = p.x() * c - p.y() * s;
        double py = p.x() * s + p.y() * c;
        if (mirrorV) py = -py;
        if (mirrorH) px = -px;
        return QPoint(PixelFromDouble(x + px * scale), PixelFromDouble(y - py * scale));
    };
    for (const auto& [a, b] : e->shape.Segments) {
        const QPoint p = place(a), q = place(b);
        DrawLineInclusive(canvas, p.x(), p.y(), q.x(), q.y());
    }
}

void DrawSectionLabel(Canvas& canvas, const TRect& r, const QString& text) {
    canvas.TextRect(r.left, r.top, r.right, r.bottom, r.left, r.top, text);
}

}  // namespace kesto
