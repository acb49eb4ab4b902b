/*
 * Screens property list bytes before a parser sees them, building no values itself. Binary input
 * has its trailer checked first, because those sizes and offsets steer each later read; then an
 * iterative walk of the object graph looks for cycles, excess depth and too many expanded nodes.
 * Other input gets a plain scan of its tags that tracks nesting depth. A single false from any
 * step refuses the whole input.
 */
#include "platform/PropertyListGuard.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

namespace {
constexpr int kMaxDepth = 128;
constexpr std::uint64_t kMaxExpandedNodes = 100000;

// Sizes run up to 8, so the value fits 64 bits. The bytes 01 02 give 1 * 256 + 2 = 258. The caller
// checks that the bytes exist.
std::uint64_t readBigEndian(const unsigned char *p, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | p[i];
    return value;
}

class BinaryList {
public:
    explicit BinaryList(const QByteArray &bytes)
        : data_(reinterpret_cast<const unsigned char *>(bytes.constData())), size_(std::uint64_t(bytes.size())) {}

    bool reasonable() {
        if (size_ < 8 + 32)
            return false;
        const unsigned char *trailer = data_ + size_ - 32;
        offsetSize_ = trailer[6];
        refSize_ = trailer[7];
        count_ = readBigEndian(trailer + 8, 8);
        const std::uint64_t top = readBigEndian(trailer + 16, 8);
        const std::uint64_t tableOffset = readBigEndian(trailer + 24, 8);
        // Order matters: offsetSize_ is known to be nonzero before it divides, and tableOffset is
        // below size_ - 32 before it is subtracted. Dividing the room left, instead of multiplying
        // the count, cannot overflow. With 100 bytes, a table at 60 and 1-byte offsets, (68 - 60)
        // / 1 = 8 objects fit.
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || count_ == 0 || count_ > size_ ||
            top >= count_ || tableOffset >= size_ - 32 || (size_ - 32 - tableOffset) / offsetSize_ < count_)
            return false;
        table_ = data_ + tableOffset;
        return walk(top);
    }

private:
    // The object references held by object `index`, or nothing when it lies
    // outside the file.
    std::optional<std::vector<std::uint64_t>> children(std::uint64_t index) const {
        const std::uint64_t offset = readBigEndian(table_ + index * offsetSize_, offsetSize_);
        if (offset < 8 || offset >= size_ - 32)
            return std::nullopt;
        const unsigned char marker = data_[offset];
        const int type = marker >> 4;
        // Other types hold no references, so they are leaves, not errors.
        if (type != 0xA && type != 0xC && type != 0xD)
            return std::vector<std::uint64_t>{};
        std::uint64_t position = offset + 1;
        std::uint64_t count = marker & 0x0F;
        // A low nibble of 15 means the count follows as an integer object, whose own low nibble is
        // the power of two of its width: 0x11 announces 2 bytes.
        if (count == 0x0F) {
            if (position >= size_ - 32 || (data_[position] >> 4) != 0x1)
                return std::nullopt;
            const int width = 1 << (data_[position] & 0x0F);
            if (width > 8 || position + 1 + std::uint64_t(width) > size_ - 32)
                return std::nullopt;
            count = readBigEndian(data_ + position + 1, width);
            position += 1 + std::uint64_t(width);
        }
        // A dictionary stores a key and a value reference per entry, so marker 0xD3 has 6
        // references. The doubling may wrap for a huge count, but the count > size_ test next
        // refuses that before the product is used.
        const std::uint64_t refs = type == 0xD ? count * 2 : count;
        if (count > size_ || position + refs * refSize_ > size_ - 32)
            return std::nullopt;
        std::vector<std::uint64_t> out;
        out.reserve(refs);
        for (std::uint64_t i = 0; i < refs; ++i) {
            const std::uint64_t ref = readBigEndian(data_ + position + i * refSize_, refSize_);
            // Keeps each reference usable as an index into the offset table and into walk's
            // vectors.
            if (ref >= count_)
                return std::nullopt;
            out.push_back(ref);
        }
        return out;
    }

    // Depth-first over the object graph, counting every node as often as the
    // tree libplist builds would hold it. Iterative: the graph may be deep.
    bool walk(std::uint64_t top) {
        // An open object is still on the stack, so meeting it again means a cycle; a done one has
        // its total stored in expanded.
        enum State : unsigned char { unseen, open, done };
        std::vector<State> state(count_, unseen);
        std::vector<std::uint64_t> expanded(count_, 0);
        struct Frame {
            std::uint64_t index;
            std::vector<std::uint64_t> children;
            size_t next = 0;
            std::uint64_t total = 1;
        };
        std::vector<Frame> stack;
        auto enter = [&](std::uint64_t index) {
            auto kids = children(index);
            if (!kids)
                return false;
            state[index] = open;
            stack.push_back(Frame{index, std::move(*kids)});
            // Leaves get a frame too, so they count towards the depth.
            return stack.size() <= size_t(kMaxDepth);
        };
        if (!enter(top))
            return false;
        while (!stack.empty()) {
            Frame &frame = stack.back();
            if (frame.next < frame.children.size()) {
                const std::uint64_t child = frame.children[frame.next++];
                if (state[child] == open)
                    return false; // a list that contains itself
                if (state[child] == done) {
                    // A shared object is added by its stored total without a second visit: ten
                    // references to an object of total 10 make 1 + 100 = 101. That keeps the walk
                    // short however large the expansion is.
                    frame.total += expanded[child];
                } else if (!enter(child)) {
                    return false;
                }
                // Uses stack.back() because enter may have grown the vector and left frame
                // dangling.
                if (!stack.empty() && stack.back().total > kMaxExpandedNodes)
                    return false;
                continue;
            }
            const std::uint64_t total = frame.total;
            state[frame.index] = done;
            expanded[frame.index] = total;
            stack.pop_back();
            if (!stack.empty()) {
                stack.back().total += total;
                if (stack.back().total > kMaxExpandedNodes)
                    return false;
            }
        }
        return true;
    }

    const unsigned char *data_;
    std::uint64_t size_;
    const unsigned char *table_ = nullptr;
    int offsetSize_ = 0;
    int refSize_ = 0;
    std::uint64_t count_ = 0;
};

bool xmlNestingIsReasonable(const QByteArray &bytes) {
    int depth = 0;
    qsizetype position = 0;
    while ((position = bytes.indexOf('<', position)) >= 0) {
        if (bytes.mid(position, 4) == "<!--") {
            const qsizetype end = bytes.indexOf("-->", position + 4);
            if (end < 0)
                return true; // libplist rejects it on its own
            position = end + 3;
            continue;
        }
        const qsizetype close = bytes.indexOf('>', position);
        if (close < 0)
            return true;
        const char next = position + 1 < bytes.size() ? bytes.at(position + 1) : '\0';
        if (next == '/') {
            --depth;
        } else if (next != '?' && next != '!' && bytes.at(close - 1) != '/') {
            // An opening tag goes one level down and a self-closing one leaves the depth alone:
            // <a><b/></a> runs 1, 1, 0.
            if (++depth > kMaxDepth)
                return false;
        }
        position = close + 1;
    }
    return true;
}
} // namespace

bool isReasonablePropertyList(const QByteArray &bytes) {
    if (bytes.startsWith("bplist00"))
        return BinaryList(bytes).reasonable();
    if (bytes.startsWith("bplist"))
        return false; // other binary versions are not read
    return xmlNestingIsReasonable(bytes);
}

} // namespace platform
