/*
 * Turns drawing calls into the records of an enhanced metafile held in memory. The drawing state
 * is not written when it is set: a shape or text first compares the state in force with m_written
 * and its companions, which hold what the player was last told, and writes just the differences.
 * Shapes do this through PrepareShape, texts within DrawText, and both then write their own record
 * and widen m_bounds. The constructor writes a header with gaps, which Finish fills in after the
 * end record; from then on the drawing methods write nothing and return false.
 */
#include "platform/emfdc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/rounding.h"
#include "platform/facesubstitute.h"

namespace platform {
namespace {

// Record types of the enhanced-metafile format.
enum : std::uint32_t {
    kHeader = 1,
    kPolygon = 3,
    kPolyline = 4,
    kSetWindowExt = 9,
    kSetWindowOrg = 10,
    kSetViewportExt = 11,
    kSetViewportOrg = 12,
    kEof = 14,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetRop2 = 20,
    kSetTextAlign = 22,
    kSetTextColour = 24,
    kSetBkColour = 25,
    kMoveTo = 27,
    kSelectObject = 37,
    kCreateBrush = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kRectangle = 43,
    kRoundRect = 44,
    kArc = 45,
    kLineTo = 54,
    kExtSelectClipRgn = 75,
    kExtCreateFont = 82,
    kExtTextOutW = 84,
    // The two forms with 16-bit coordinates; WritePoints chooses them over kPolygon and kPolyline
    // when the points fit.
    kPolygon16 = 86,
    kPolyline16 = 87,
    kExtCreatePen = 95,
};

constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
// This bit marks an index as one of the player's built-in objects, which take no place in the
// object table. ReplaceObject tests it to know what must never be deleted.
constexpr std::uint32_t kStockObject = 0x80000000;
constexpr std::uint32_t kStockNullBrush = kStockObject | 5;
constexpr std::uint32_t kStockNullPen = kStockObject | 8;
constexpr std::uint32_t kMapAnisotropic = 8;
constexpr std::uint32_t kRegionCopy = 5;
constexpr std::uint32_t kCompatibleGraphics = 1;
constexpr std::uint32_t kGeometricPen = 0x00010000;
constexpr std::uint32_t kFlatEnds = 0x00000200;
constexpr std::uint32_t kSolidBrush = 0;
// Bytes of the font record from the height onwards; SyncFont fills with zeros whatever its own
// fields leave of them.
constexpr std::size_t kLogFontPanoseSize = 320;
// A pixel of the screen at its 96 dots an inch, in this device's units.
constexpr double kScreenPixel = EmfDc::kResolution / 96.0;

// Offsets of the header fields filled in at the end.
constexpr std::size_t kBoundsOffset = 8;
// The header is the first record, so its offsets are also offsets in the whole data: 8 bytes of
// type and size, two rectangles of 16, signature and version of 4 each make 48. A field added or
// moved in WriteHeader before these moves them too.
constexpr std::size_t kBytesOffset = 48;
constexpr std::size_t kRecordsOffset = 52;
constexpr std::size_t kHandlesOffset = 56;

// UTF-8 to UTF-16 code units; a malformed byte becomes U+FFFD. For each
// code point, byteEnds gets the offset in the text just after it.
std::u16string ToUtf16(std::string_view text, std::vector<std::size_t>& byteEnds)
{
    std::u16string result;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length of the sequence; 0 stands for a byte that
        // cannot begin one, such as a stray continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // These two values stand unless a whole sequence is accepted below. A bad or cut-off
        // sequence thus uses up one byte only, and decoding tries again at the very next one.
        char32_t cp = 0xFFFD;
        std::size_t used = 1;
        if (length == 1) {
            cp = lead;
        } else if (length > 1 && i + static_cast<std::size_t>(length) <= text.size()) {
            // Keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the mask
            // 0x0F, which leaves 2; the loop then makes 0x82 and at last 0x20AC of it.
            char32_t value = lead & (0xFF >> (length + 1));
            bool ok = true;
            for (int k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
                ok = ok && (next & 0xC0) == 0x80;
                value = (value << 6) | (next & 0x3F);
            }
            // Surrogates and values above U+10FFFF are refused although their bytes are well
            // formed: UTF-16 has no way to write them as characters.
            if (ok && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF)) {
                cp = value;
                used = static_cast<std::size_t>(length);
            }
        }
        // A code point beyond 16 bits becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
        // which gives D83D and DE00. The result then has two units for a single entry in byteEnds,
        // which DrawText has to allow for.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(cp));
        }
        i += used;
        byteEnds.push_back(i);
    }
    return result;
}

// True if all coordinates lie from -32768 to 32767; a single 32768 is enough to make it false.
bool FitsInt16(std::span<const geom::Point<int>> points)
{
    return std::all_of(points.begin(), points.end(), [](const geom::Point<int>& p) {
        return p.x >= std::numeric_limits<std::int16_t>::min() && p.x <= std::numeric_limits<std::int16_t>::max() &&
               p.y >= std::numeric_limits<std::int16_t>::min() && p.y <= std::numeric_limits<std::int16_t>::max();
    });
}

// The smallest box holding all points, with the greatest coordinates themselves as right and
// bottom. It reads points[0] before the loop, so it must not be given an empty span.
geom::Rect<int> BoundsOf(std::span<const geom::Point<int>> points)
{
    geom::Rect<int> r{points[0], points[0]};
    for (const auto& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

} // namespace

// The frame is in hundredths of a millimetre and is kept at 1 or more each way, as is the device
// size worked out from it. That size reads m_frame, so m_frame must be declared before m_device in
// the class.
EmfDc::EmfDc(const ITextMeasure& measure, geom::Size<int> frame)
    : DcImpl({kResolution, kResolution}),
      m_measure(measure),
      m_frame{std::max(1, frame.cx), std::max(1, frame.cy)},
      m_device{std::max(1, m_frame.cx / kFrameUnitsPerDeviceUnit), std::max(1, m_frame.cy / kFrameUnitsPerDeviceUnit)}
{
    WriteHeader();
}

// Must come before any other record. The bounds, byte count, record count and handle count are not
// known yet, so they get placeholders of the right size that Finish overwrites in place.
void EmfDc::WriteHeader()
{
    m_out.BeginRecord(kHeader);
    m_out.Rect({0, 0, -1, -1});                         // bounds, filled in by Finish
    m_out.Rect({0, 0, m_frame.cx - 1, m_frame.cy - 1}); // frame in hundredths of a millimetre
    m_out.U32(kSignature);
    m_out.U32(0x00010000);                                                      // version
    m_out.U32(0);                                                               // bytes
    m_out.U32(0);                                                               // records
    m_out.U16(0);                                                               // handles
    m_out.U16(0);                                                               // reserved
    m_out.U32(0);                                                               // description length
    m_out.U32(0);                                                               // description offset
    m_out.U32(0);                                                               // palette entries
    m_out.Size(m_device);                                                       // reference device in its units
    // The same size as the frame in a coarser unit: a frame 21000 wide gives 210 here and 210000
    // micrometres below.
    m_out.Size({std::max(1, m_frame.cx / 100), std::max(1, m_frame.cy / 100)}); // ... and in millimetres
    m_out.U32(0);                                                               // pixel format size
    m_out.U32(0);                                                               // pixel format offset
    m_out.U32(0);                                                               // not OpenGL
    m_out.Size({m_frame.cx * 10, m_frame.cy * 10});                             // reference device in micrometres
    m_out.EndRecord();
}

// Closes the metafile and returns a copy of its bytes. A second call finds m_finished set and
// returns the same data without adding another end record.
std::vector<std::uint8_t> EmfDc::Finish()
{
    if (m_finished) return m_out.Data();
    m_finished = true;
    m_out.BeginRecord(kEof);
    m_out.U32(0);  // palette entries
    m_out.U32(16); // offset of the (empty) palette
    m_out.U32(20); // size of this record, repeated at its end
    m_out.EndRecord();

    // The picture is the whole frame, paper included: readers that show the
    // bounds would otherwise crop the page to its ink and move it.
    const geom::Rect<int> frame{0, 0, m_device.cx - 1, m_device.cy - 1};
    const auto bounds = m_bounds ? m_bounds->Union(frame) : frame;
    m_out.PatchU32(kBoundsOffset, static_cast<std::uint32_t>(bounds.left));
    m_out.PatchU32(kBoundsOffset + 4, static_cast<std::uint32_t>(bounds.top));
    m_out.PatchU32(kBoundsOffset + 8, static_cast<std::uint32_t>(bounds.right));
    m_out.PatchU32(kBoundsOffset + 12, static_cast<std::uint32_t>(bounds.bottom));
    // Size and record count are taken after the end record is closed, because both must include
    // it.
    m_out.PatchU32(kBytesOffset, static_cast<std::uint32_t>(m_out.Size()));
    m_out.PatchU32(kRecordsOffset, m_out.RecordCount());
    auto& data = m_out.Data();
    // Written low byte first as a 16-bit field. m_nextObject is one past the highest index handed
    // out, so indexes used again do not raise the count.
    data[kHandlesOffset] = static_cast<std::uint8_t>(m_nextObject & 0xFF);
    data[kHandlesOffset + 1] = static_cast<std::uint8_t>((m_nextObject >> 8) & 0xFF);
    return data;
}

// Writes a whole record whose body is nothing but 32-bit values. Unsigned values come through a
// cast that keeps their bits, so a stock index with its high bit set arrives unchanged.
void EmfDc::Record(std::uint32_t type, std::initializer_list<std::int32_t> values)
{
    m_out.BeginRecord(type);
    for (const auto v : values) m_out.I32(v);
    m_out.EndRecord();
}

// Writes a record of one value unless the player already has that value. An empty `written` equals
// no value, so the first use writes even what might be the player's default.
void EmfDc::SyncValue(std::uint32_t type, std::optional<std::uint32_t>& written, std::uint32_t value)
{
    if (written == value) return;
    Record(type, {static_cast<std::int32_t>(value)});
    written = value;
}

void EmfDc::SyncMapping()
{
    // Every map mode is written as anisotropic with the extents in force, so
    // the player needs no idea of this device's resolution.
    if (!m_written.mapModeWritten) {
        // The mode goes first: a player ignores extents set while a mode with fixed scale is in
        // force.
        Record(kSetMapMode, {static_cast<std::int32_t>(kMapAnisotropic)});
        m_written.mapModeWritten = true;
    }
    const auto windowExt = GetWindowExt();
    if (m_written.windowExt != windowExt) Record(kSetWindowExt, {windowExt.cx, windowExt.cy});
    const auto viewportExt = GetViewportExt();
    if (m_written.viewportExt != viewportExt) Record(kSetViewportExt, {viewportExt.cx, viewportExt.cy});
    const auto windowOrg = GetWindowOrg();
    if (m_written.windowOrg != windowOrg) Record(kSetWindowOrg, {windowOrg.x, windowOrg.y});
    const auto viewportOrg = GetViewportOrg();
    if (m_written.viewportOrg != viewportOrg) Record(kSetViewportOrg, {viewportOrg.x, viewportOrg.y});
    m_written.windowExt = windowExt;
    m_written.viewportExt = viewportExt;
    m_written.windowOrg = windowOrg;
    m_written.viewportOrg = viewportOrg;
}

// The clip is written in device units, so a change of mapping alone does not call for a new
// record.
void EmfDc::SyncClip()
{
    const auto& clip = State().deviceClip;
    // As long as no clip has been noted as written, this test fails and a record goes out, even
    // one that merely turns clipping off.
    if (m_written.clip && *m_written.clip == clip) return;
    m_out.BeginRecord(kExtSelectClipRgn);
    if (clip) {
        m_out.U32(32 + 16); // region data: header and one rectangle
        m_out.U32(kRegionCopy);
        m_out.U32(32);     // header size
        m_out.U32(1);      // rectangles
        m_out.U32(1);      // one of them
        m_out.U32(16);     // their size
        m_out.Rect(*clip); // bounds
        m_out.Rect(*clip);
    } else {
        m_out.U32(0); // no region: clipping off
        m_out.U32(kRegionCopy);
    }
    m_out.EndRecord();
    m_written.clip = clip;
}

// Gives an index for a new object, taking a released one before a fresh number so that the
// player's object table stays small. The caller has to write the create record for it.
std::uint32_t EmfDc::AllocateObject()
{
    if (!m_freeObjects.empty()) {
        const auto index = *m_freeObjects.begin();
        m_freeObjects.erase(m_freeObjects.begin());
        return index;
    }
    return m_nextObject++;
}

// Selects the replacement, deletes the object it takes over from and frees that index. With pen 1
// in force and no index free, a new pen may get 2; then 1 is released and the next object created
// gets 1 again.
void EmfDc::ReplaceObject(std::uint32_t& current, std::uint32_t replacement)
{
    // The new object is selected before the old one is deleted: a selected
    // object must never be deleted.
    Record(kSelectObject, {static_cast<std::int32_t>(replacement)});
    if (current != 0) {
        Record(kDeleteObject, {static_cast<std::int32_t>(current)});
        m_freeObjects.insert(current);
    }
    // 0 means that nothing of ours is selected. A stock object is noted that way, so the next
    // replacement does not try to delete it.
    current = (replacement & kStockObject) != 0 ? 0 : replacement;
}

// The width of a screen pixel in logical units: its width in device units divided by the device
// units per logical unit. Twice the scale gives half the width, but never less than 1. The sign of
// the scale only tells the direction of the axis and is dropped; a scale of 0 gives 1.
int EmfDc::ScreenPixelWidth() const
{
    const double scale = std::fabs(State().mapping.ScaleX());
    return scale > 0 ? std::max(1, qs::RoundHalfAwayFromZero(kScreenPixel / scale)) : 1;
}

void EmfDc::SyncPen(const Pen& wanted)
{
    // A pen of no width draws one pixel wide on the screen at any zoom; a
    // reader would draw it as a hairline, so it goes as wide as a screen pixel.
    Pen pen = wanted;
    if (pen.width == 0 && pen.style != PenStyle::Null) pen.width = ScreenPixelWidth();
    // Compared after the width is filled in, so a pen of width 0 is written anew when a change of
    // scale gives it another width.
    if (m_written.pen == pen) return;
    std::uint32_t replacement = kStockNullPen;
    if (pen.style != PenStyle::Null) {
        // A geometric pen: its width is in logical units for every reader,
        // where readers take the width of a plain pen each their own way.
        replacement = AllocateObject();
        m_out.BeginRecord(kExtCreatePen);
        m_out.U32(replacement);
        m_out.Zeros(16); // no brush bitmap
        // The style tests the width asked for, not the one filled in: a pen widened from 0 gets
        // flat ends, as the default round ones would carry the line beyond its end points.
        m_out.U32(kGeometricPen | static_cast<std::uint32_t>(pen.style) | (wanted.width == 0 ? kFlatEnds : 0));
        m_out.U32(static_cast<std::uint32_t>(pen.width));
        m_out.U32(kSolidBrush);
        m_out.U32(pen.colour.value);
        m_out.U32(0); // hatch
        m_out.U32(0); // no style entries
        m_out.EndRecord();
    }
    ReplaceObject(m_penObject, replacement);
    m_written.pen = pen;
}

// A null brush uses the stock object and takes no index; any other is created, selected and put in
// place of the one before.
void EmfDc::SyncBrush(const Brush& brush)
{
    if (m_written.brush == brush) return;
    std::uint32_t replacement = kStockNullBrush;
    if (brush.style != BrushStyle::Null) {
        replacement = AllocateObject();
        m_out.BeginRecord(kCreateBrush);
        m_out.U32(replacement);
        m_out.U32(static_cast<std::uint32_t>(brush.style));
        m_out.U32(brush.colour.value);
        m_out.U32(0); // hatch
        m_out.EndRecord();
    }
    ReplaceObject(m_brushObject, replacement);
    m_written.brush = brush;
}

// Unlike pen and brush, the font is always an object of its own. The comparison uses the font as
// selected, before its face is substituted.
void EmfDc::SyncFont()
{
    const qs::LogFont& font = GetFont();
    if (m_written.font == font) return;
    const auto replacement = AllocateObject();
    m_out.BeginRecord(kExtCreateFont);
    m_out.U32(replacement);
    // Taken after the index, since the fixed size counts from the height. Five 32-bit values, 8
    // flag bytes and 32 face units make 92 bytes, which leaves 228 of the 320 for the zeros below.
    const std::size_t start = m_out.RecordOffset();
    m_out.I32(font.height);
    m_out.I32(font.width);
    m_out.I32(font.escapement);
    m_out.I32(font.orientation);
    m_out.I32(font.weight);
    const std::uint8_t flags[] = {font.italic,       font.underline,     font.strikeOut, font.charSet,
                                  font.outPrecision, font.clipPrecision, font.quality,   font.pitchAndFamily};
    m_out.Bytes(flags);
    std::vector<std::size_t> ends;
    // The face the text was measured with: a reader that lacks it, or was
    // given no face at all, would lay the text out in a font of its own choice.
    std::u16string face = ToUtf16(SubstituteFace(font.FaceName()), ends);
    // The face field is exactly 32 units including its closing zero: a shorter name is filled up
    // with zeros, a longer one is cut to 31 units.
    face.resize(32, u'\0');
    face[31] = u'\0';
    for (const char16_t unit : face) m_out.U16(static_cast<std::uint16_t>(unit));
    m_out.Zeros(kLogFontPanoseSize - (m_out.RecordOffset() - start)); // full name, style, panose: none
    m_out.EndRecord();
    ReplaceObject(m_fontObject, replacement);
    m_written.font = font;
}

// Moves the player's current position only if it is elsewhere. LineTo is what needs it; texts
// carry their own point.
void EmfDc::SyncPosition(geom::Point<int> p)
{
    if (m_written.position == p) return;
    Record(kMoveTo, {p.x, p.y});
    m_written.position = p;
}

// Brings the player up to date before a shape is written. A null brush means the shape has no
// inside to fill, and the player's brush is left as it is. On false no record has been written,
// and the caller must not write its own, which would land after the end record.
bool EmfDc::PrepareShape(const Pen& pen, const Brush* brush, Rop2 rop)
{
    if (m_finished) return false;
    SyncMapping();
    SyncClip();
    SyncPen(pen);
    if (brush != nullptr) SyncBrush(*brush);
    SyncValue(kSetRop2, m_writtenRop, static_cast<std::uint32_t>(rop));
    return true;
}

// Adds a logical rectangle, its corners in any order, to the device bounds that Finish puts in the
// header. A rectangle that cannot be mapped is left out.
void EmfDc::AddBounds(const geom::Rect<int>& logical)
{
    const auto device = DcImpl::ToDevice(logical.Normalized());
    if (!device) return;
    // Widened by half the pen and a unit of rounding.
    const auto corner = LPtoDP({GetPen().width, 0});
    const auto origin = LPtoDP({0, 0});
    // The difference of two mapped points leaves the origin out and keeps just the length. A pen
    // 10 device units wide widens the box by 10 / 2 + 1 = 6 on each side.
    const int pen = corner && origin ? std::abs(corner->x - origin->x) : 0;
    auto widened = device->Inflated(pen / 2 + 1, pen / 2 + 1);
    // What the clip hides is no part of the picture.
    if (const auto& clip = State().deviceClip) {
        if (!widened.Intersects(*clip)) return;
        widened = {std::max(widened.left, clip->left), std::max(widened.top, clip->top),
                   std::min(widened.right, clip->right), std::min(widened.bottom, clip->bottom)};
    }
    m_bounds = m_bounds ? m_bounds->Union(widened) : widened;
}

// Writes all points in one form, the short one only if every point fits it. There must be at least
// one point, which the callers ensure by asking for two.
void EmfDc::WritePoints(std::uint32_t type16, std::uint32_t type32, std::span<const geom::Point<int>> points)
{
    const bool small = FitsInt16(points);
    m_out.BeginRecord(small ? type16 : type32);
    const auto bounds = DcImpl::ToDevice(BoundsOf(points)).value_or(geom::Rect<int>{0, 0, -1, -1});
    m_out.Rect(bounds);
    m_out.U32(static_cast<std::uint32_t>(points.size()));
    for (const auto& p : points) {
        if (small) {
            // The cast through the signed type keeps the two's complement bits: -1 is written as
            // 0xFFFF.
            m_out.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(p.x)));
            m_out.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(p.y)));
        } else {
            m_out.Point(p);
        }
    }
    m_out.EndRecord();
    AddBounds(BoundsOf(points));
}

bool EmfDc::LineTo(geom::Point<int> p)
{
    const auto from = GetCurrentPosition();
    // The position moves before anything can fail, so it ends at p even when false is returned;
    // `from` has to be read first.
    SetPosition(p);
    if (!PrepareShape(GetPen(), nullptr, GetRop2())) return false;
    SyncPosition(from);
    Record(kLineTo, {p.x, p.y});
    // The player's own position follows a line. Noting that here lets a chain such as (0,0) to
    // (10,0) to (10,5) do with one move record at most.
    m_written.position = p;
    AddBounds({from, p});
    return true;
}

bool EmfDc::Polyline(std::span<const geom::Point<int>> points)
{
    // The count is tested first, so too few points leave no trace, not even state records. The
    // current position is neither used nor moved.
    if (points.size() < 2 || !PrepareShape(GetPen(), nullptr, GetRop2())) return false;
    WritePoints(kPolyline16, kPolyline, points);
    return true;
}

bool EmfDc::Polygon(std::span<const geom::Point<int>> points)
{
    if (points.size() < 2 || !PrepareShape(GetPen(), &State().brush, GetRop2())) return false;
    WritePoints(kPolygon16, kPolygon, points);
    return true;
}

bool EmfDc::Rectangle(const geom::Rect<int>& rect)
{
    if (!PrepareShape(GetPen(), &State().brush, GetRop2())) return false;
    Record(kRectangle, {rect.left, rect.top, rect.right, rect.bottom});
    AddBounds(rect);
    return true;
}

bool EmfDc::RoundRect(const geom::Rect<int>& rect, geom::Size<int> corner)
{
    if (!PrepareShape(GetPen(), &State().brush, GetRop2())) return false;
    Record(kRoundRect, {rect.left, rect.top, rect.right, rect.bottom, corner.cx, corner.cy});
    AddBounds(rect);
    return true;
}

bool EmfDc::Ellipse(const geom::Rect<int>& rect)
{
    if (!PrepareShape(GetPen(), &State().brush, GetRop2())) return false;
    Record(kEllipse, {rect.left, rect.top, rect.right, rect.bottom});
    AddBounds(rect);
    return true;
}

// An arc has no inside, so no brush is synced. The bounds take the whole rectangle of the ellipse,
// however short the arc is.
bool EmfDc::Arc(const geom::Rect<int>& rect, geom::Point<int> start, geom::Point<int> end)
{
    if (!PrepareShape(GetPen(), nullptr, GetRop2())) return false;
    Record(kArc, {rect.left, rect.top, rect.right, rect.bottom, start.x, start.y, end.x, end.y});
    AddBounds(rect);
    return true;
}

// Fills with the brush given, ignoring the pen, brush and raster operation selected here. The
// player is left with the ones used for the fill, and since they are noted as written, the next
// shape puts its own back.
bool EmfDc::FillRect(const geom::Rect<int>& rect, const Brush& brush)
{
    // A rectangle without outline covers one unit less each way, hence the widening.
    if (!PrepareShape(Pen::Null(), &brush, Rop2::CopyPen)) return false;
    // The corners are put in order first so that the extra unit goes to the right and bottom: {0,
    // 0, 10, 10} is written as {0, 0, 11, 11}.
    const auto r = rect.Normalized();
    Record(kRectangle, {r.left, r.top, r.right + 1, r.bottom + 1});
    AddBounds(r);
    return true;
}

// Uses the same measure that DrawText takes its advances from, so a layout worked out by the
// caller agrees with the text written.
geom::Size<int> EmfDc::GetTextExtent(std::string_view text) const { return m_measure.GetTextExtent(GetFont(), text); }

TextMetrics EmfDc::GetTextMetrics() const { return m_measure.GetTextMetrics(GetFont()); }

bool EmfDc::TextOut(geom::Point<int> p, std::string_view text) { return DrawText(p, text, 0, std::nullopt); }

bool EmfDc::ExtTextOut(geom::Point<int> p, unsigned options, const std::optional<geom::Rect<int>>& rect,
                       std::string_view text)
{
    return DrawText(p, text, options, rect);
}

// Writes one text record with the advance of each unit, so a reader places the characters by the
// widths measured here and not by its own font. Pen, brush and raster operation play no part,
// hence the separate syncing instead of PrepareShape.
bool EmfDc::DrawText(geom::Point<int> p, std::string_view text, unsigned options,
                     const std::optional<geom::Rect<int>>& rect)
{
    if (m_finished) return false;
    const unsigned align = GetTextAlign();
    const bool updateCp = (align & textalign::UpdateCp) != 0;
    // With UpdateCp the text starts at the current position and the point given is ignored.
    if (updateCp) p = GetCurrentPosition();

    SyncMapping();
    SyncClip();
    SyncFont();
    SyncValue(kSetTextColour, m_writtenTextColour, GetTextColour().value);
    SyncValue(kSetBkColour, m_writtenBkColour, GetBkColour().value);
    SyncValue(kSetBkMode, m_writtenBkMode, static_cast<std::uint32_t>(GetBkMode()));
    // The position is kept here, so the player places every text at its own point.
    SyncValue(kSetTextAlign, m_writtenAlign, align & ~textalign::UpdateCp);

    std::vector<std::size_t> ends;
    const std::u16string units = ToUtf16(text, ends);
    // Advances per code unit, from the measured widths of growing prefixes.
    std::vector<std::uint32_t> advances;
    int previous = 0;
    std::size_t unit = 0;
    for (const auto end : ends) {
        // Each advance is the growth of the prefix, so rounding does not add up over the text:
        // prefix widths of 7, 15 and 21 give 7, 8 and 6. A prefix that measures narrower gives 0,
        // as a negative number would turn into a huge unsigned one.
        const int width = m_measure.GetTextExtent(GetFont(), text.substr(0, end)).cx;
        advances.push_back(static_cast<std::uint32_t>(std::max(0, width - previous)));
        previous = width;
        ++unit;
        // The loop runs once per code point, but a surrogate pair is two units. The first has the
        // whole width, the second gets 0 to keep advances and units in step.
        if (advances.size() < units.size() && unit < units.size() && units[unit] >= 0xDC00 && units[unit] <= 0xDFFF) {
            advances.push_back(0);
            ++unit;
        }
    }
    advances.resize(units.size(), 0);

    constexpr std::uint32_t kTextOffset = 76;
    const std::uint32_t stringBytes = static_cast<std::uint32_t>(units.size() * 2);
    // The advances begin at the next multiple of 4 after the string: 3 units take 6 bytes, rounded
    // up to 8, so they start at 84. This must agree with the Align call below.
    const std::uint32_t dxOffset = kTextOffset + ((stringBytes + 3) / 4) * 4;
    const auto extent = m_measure.GetTextExtent(GetFont(), text);

    m_out.BeginRecord(kExtTextOutW);
    m_out.Rect({0, 0, -1, -1}); // bounds: not computed
    // In this mode a reader uses the two scale factors that follow.
    m_out.U32(kCompatibleGraphics);
    // Hundredths of a millimetre per logical unit.
    m_out.F32(static_cast<float>(std::fabs(State().mapping.ScaleX()) * kFrameUnitsPerDeviceUnit));
    m_out.F32(static_cast<float>(std::fabs(State().mapping.ScaleY()) * kFrameUnitsPerDeviceUnit));
    m_out.Point(p);
    m_out.U32(static_cast<std::uint32_t>(units.size()));
    m_out.U32(kTextOffset);
    m_out.U32(options & (textout::Opaque | textout::Clipped));
    m_out.Rect(rect.value_or(geom::Rect<int>{}));
    m_out.U32(dxOffset);
    for (const char16_t u : units) m_out.U16(static_cast<std::uint16_t>(u));
    m_out.Align();
    for (const auto advance : advances) m_out.U32(advance);
    m_out.EndRecord();

    // Without a rectangle the box reaches one text extent from p in each direction. That covers
    // left, right and centred text and either direction of the y axis without a case for each.
    AddBounds(rect ? *rect : geom::Rect<int>{p.x - extent.cx, p.y - extent.cy, p.x + extent.cx, p.y + extent.cy});
    // Only the position kept here moves on. The player's stays where it was, because UpdateCp was
    // masked out of the alignment, so m_written.position remains right for the next LineTo.
    if (updateCp) SetPosition({p.x + extent.cx, p.y});
    return true;
}

} // namespace platform
