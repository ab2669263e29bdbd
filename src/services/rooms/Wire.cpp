/*
 * Turns each room message into bytes and back through one set of field lists. Encode writes the
 * variant's index as the type byte, then fields() walks the message with a Writer. Decode makes
 * the alternative which that byte names and walks the same list with a Reader, so the two
 * directions can't drift apart in order. The Reader checks each value as it goes and throws
 * Malformed on the first bad one; decode turns that into an empty optional. The order of
 * alternatives in the variants and of lines in each fields() is therefore the wire format itself.
 */
#include "services/rooms/Wire.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace velmora::rooms::wire {
namespace {

static_assert(std::endian::native == std::endian::little, "the wire is little-endian, and so is every target");

// Thrown by the Reader and by make, and caught in decode, so it never reaches a caller of this
// namespace.
struct Malformed {};

// The value tags, in the order of Value's alternatives.
static_assert(std::variant_size_v<Value> == 6);

// Appends to the caller's buffer and checks no limits. Lengths are cut to 16 bits, and a map's
// count to 8, so the caller must keep messages within the Limits, or the other side can't read
// them.
class Writer {
public:
    explicit Writer(Bytes& out) : out_(out) {}

    void raw(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), bytes, bytes + size);
    }
    void operator()(std::uint8_t& v) { out_.push_back(v); }
    void operator()(bool& v) { out_.push_back(v ? 1 : 0); }
    void operator()(std::int32_t& v) { raw(&v, sizeof v); }
    void operator()(float& v) { raw(&v, sizeof v); }
    // Two bytes of length, then the characters with no terminator: "ab" becomes 02 00 61 62.
    void operator()(std::string& v) {
        const auto size = static_cast<std::uint16_t>(v.size());
        raw(&size, sizeof size);
        raw(v.data(), v.size());
    }
    void operator()(Vec3& v) {
        for (int i = 0; i < 3; ++i) (*this)(v[i]);
    }
    // Each component is written by name, so the wire order w, x, y, z doesn't depend on how Quat
    // lays them out in memory.
    void operator()(Quat& v) {
        for (float* f : {&v.w, &v.x, &v.y, &v.z}) (*this)(*f);
    }
    void operator()(Failure::Code& v) { out_.push_back(static_cast<std::uint8_t>(v)); }
    // The tag is the variant's index and must match the cases in the Reader's switch. An int32 of
    // 7 becomes 01 07 00 00 00.
    void operator()(Value& v) {
        out_.push_back(static_cast<std::uint8_t>(v.index()));
        std::visit([this](auto& alternative) { (*this)(alternative); }, v);
    }
    // The second parameter goes unused; it is there so that a field list can make the same call on
    // a Writer and a Reader.
    template <class T>
    void list(std::vector<T>& items, std::size_t) {
        const auto count = static_cast<std::uint16_t>(items.size());
        raw(&count, sizeof count);
        for (T& item : items) element(item);
    }
    void map(Properties& properties) {
        out_.push_back(static_cast<std::uint8_t>(properties.size()));
        // A map's keys are const, but the shared operator takes a plain reference; the cast is
        // sound because writing a string leaves it unchanged.
        for (auto& [key, value] : properties) {
            (*this)(const_cast<std::string&>(key));
            (*this)(value);
        }
    }

    template <class T>
    void element(T& item);

private:
    Bytes& out_;
};

// Reads from a span that it doesn't own, so the bytes must outlive it. After a throw the target
// may be half filled and the position is of no use; decode drops both.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

    bool atEnd() const { return at_ == in_.size(); }

    void raw(void* data, std::size_t size) {
        // at_ never passes the end, so this subtraction can't wrap, whereas at_ + size might. With
        // 10 bytes and at_ at 8, a read of 4 finds 2 left and throws.
        if (in_.size() - at_ < size) throw Malformed{};
        std::memcpy(data, in_.data() + at_, size);
        at_ += size;
    }
    void operator()(std::uint8_t& v) { raw(&v, 1); }
    void operator()(bool& v) {
        std::uint8_t byte = 0;
        raw(&byte, 1);
        if (byte > 1) throw Malformed{};
        v = byte == 1;
    }
    void operator()(std::int32_t& v) { raw(&v, sizeof v); }
    void operator()(float& v) {
        raw(&v, sizeof v);
        // Vec3, Quat and float Values all read through here, so none of them can bring in a NaN or
        // an infinity.
        if (!std::isfinite(v)) throw Malformed{};
    }
    void operator()(std::string& v) {
        std::uint16_t size = 0;
        raw(&size, sizeof size);
        // Checked before the resize, so an oversized length is refused without allocating for it.
        if (size > textLimit) throw Malformed{};
        v.resize(size);
        raw(v.data(), size);
    }
    void operator()(Vec3& v) {
        for (int i = 0; i < 3; ++i) (*this)(v[i]);
    }
    void operator()(Quat& v) {
        for (float* f : {&v.w, &v.x, &v.y, &v.z}) (*this)(*f);
    }
    void operator()(Failure::Code& v) {
        std::uint8_t byte = 0;
        raw(&byte, 1);
        // Asked serves as the highest code; one numbered above it would be refused until this
        // bound is raised.
        if (byte > static_cast<std::uint8_t>(Failure::Code::Asked)) throw Malformed{};
        v = static_cast<Failure::Code>(byte);
    }
    void operator()(Value& v) {
        std::uint8_t tag = 0;
        raw(&tag, 1);
        // Assigning an empty value of the right type selects the alternative, so that the visit
        // below calls the matching reader, which then overwrites it.
        switch (tag) {
            case 0: v = false; break;
            case 1: v = std::int32_t{0}; break;
            case 2: v = 0.f; break;
            case 3: v = std::string(); break;
            case 4: v = Vec3(); break;
            case 5: v = Quat(); break;
            default: throw Malformed{};
        }
        std::visit([this](auto& alternative) { (*this)(alternative); }, v);
    }
    template <class T>
    void list(std::vector<T>& items, std::size_t most) {
        std::uint16_t count = 0;
        raw(&count, sizeof count);
        if (count > most) throw Malformed{};
        items.resize(count);
        for (T& item : items) element(item);
    }
    void map(Properties& properties) {
        std::uint8_t count = 0;
        raw(&count, 1);
        // Entries are added to whatever the map already holds; decode passes a freshly made
        // message, so it starts empty.
        if (count > Limits::kProperties) throw Malformed{};
        for (int i = 0; i < count; ++i) {
            std::string key;
            (*this)(key);
            Value value;
            // The longer limit covers the value alone, and the next key is read under kText again.
            // If the value throws, the limit stays raised, which does no harm as the Reader is
            // then abandoned.
            textLimit = Limits::kPropertyText;
            (*this)(value);
            textLimit = Limits::kText;
            // A key that comes twice fails to insert and rejects the message, rather than letting
            // one value win silently.
            if (!properties.emplace(std::move(key), std::move(value)).second) throw Malformed{};
        }
    }

    template <class T>
    void element(T& item);

private:
    std::size_t textLimit = Limits::kText;  // a property's value may be longer
    std::span<const std::uint8_t> in_;
    std::size_t at_ = 0;
};

// ---- The fields of each message, in their order on the wire; one list for writing and reading ----

template <class IO>
void fields(IO& io, NetObject& o) {
    io(o.viewId);
    io(o.owner);
    io(o.prefab);
    io(o.position);
    io(o.rotation);
}
template <class IO>
void fields(IO& io, RoomInfo& r) {
    io(r.name);
    io(r.players);
    io(r.maxPlayers);
    io(r.isOpen);
}
template <class IO>
void fields(IO& io, Player& p) {
    io(p.actor);
    io(p.name);
}
template <class IO>
void fields(IO& io, StreamState& s) {
    io(s.viewId);
    io.list(s.state, Limits::kValues);
}
// Lets a list of Values go through element() just as a list of structs does.
template <class IO>
void fields(IO& io, Value& v) {
    io(v);
}

template <class IO>
void fields(IO& io, Hello& m) {
    io(m.gameVersion);
}
template <class IO>
void fields(IO& io, CreateRoom& m) {
    io(m.room);
    io(m.player);
    io(m.maxPlayers);
    io(m.isVisible);
    io(m.isOpen);
}
template <class IO>
void fields(IO& io, JoinRoom& m) {
    io(m.room);
    io(m.player);
}
template <class IO>
void fields(IO&, LeaveRoom&) {}
template <class IO>
void fields(IO& io, SetOpen& m) {
    io(m.isOpen);
}
template <class IO>
void fields(IO& io, SetProperties& m) {
    io.map(m.changed);
}
template <class IO>
void fields(IO& io, SetRemoveObjects& m) {
    io(m.remove);
}
template <class IO>
void fields(IO& io, Instantiate& m) {
    fields(io, m.object);
}
template <class IO>
void fields(IO& io, Destroy& m) {
    io(m.viewId);
}
template <class IO>
void fields(IO& io, Call& m) {
    io(m.viewId);
    io(m.asDriver);
    io(m.method);
    io.list(m.args, Limits::kValues);
}
template <class IO>
void fields(IO& io, Stream& m) {
    io.list(m.states, kStatesPerStream);
}

template <class IO>
void fields(IO&, Welcome&) {}
template <class IO>
void fields(IO& io, RoomList& m) {
    // Only the Reader applies such a bound. A sender must stop at it by itself, or the receiver
    // rejects the whole message and not just the surplus.
    io.list(m.rooms, kListedRooms);
}
template <class IO>
void fields(IO& io, Entered& m) {
    io(m.room);
    io(m.actor);
    io(m.master);
    io.list(m.players, Limits::kLargestRoom);
    io.map(m.properties);
    io.list(m.objects, kObjectsInRoom);
}
template <class IO>
void fields(IO& io, RequestFailed& m) {
    io(m.creating);
    io(m.code);
    io(m.message);
}
template <class IO>
void fields(IO&, LeftRoom&) {}
template <class IO>
void fields(IO& io, PlayerEntered& m) {
    fields(io, m.player);
}
template <class IO>
void fields(IO& io, PlayerLeft& m) {
    io(m.actor);
}
template <class IO>
void fields(IO& io, MasterSwitched& m) {
    io(m.actor);
}
template <class IO>
void fields(IO& io, PropertiesChanged& m) {
    io.map(m.changed);
}
template <class IO>
void fields(IO& io, ObjectCreated& m) {
    fields(io, m.object);
}
template <class IO>
void fields(IO& io, ObjectDestroyed& m) {
    io(m.viewId);
}
template <class IO>
void fields(IO& io, Called& m) {
    io(m.viewId);
    io(m.sender);
    io(m.method);
    io.list(m.args, Limits::kValues);
}
template <class IO>
void fields(IO& io, Streamed& m) {
    io.list(m.states, kStatesPerStream);
}

template <class T>
void Writer::element(T& item) {
    fields(*this, item);
}
template <class T>
void Reader::element(T& item) {
    fields(*this, item);
}

// A JoinRoom is alternative 2 of ClientMessage, so room "a" and player "b" become 02 01 00 61 01
// 00 62.
template <class Message>
Bytes encode(const Message& message) {
    Bytes out;
    out.reserve(64);
    Writer writer(out);
    auto type = static_cast<std::uint8_t>(message.index());
    writer(type);
    // The writer only reads, but shares the field lists with the reader, which fills them.
    std::visit([&](auto& alternative) { fields(writer, alternative); }, const_cast<Message&>(message));
    return out;
}

// Makes the alternative whose index is `type`, then reads its fields.
template <class Message, std::size_t... I>
Message make(std::uint8_t type, std::index_sequence<I...>) {
    Message message;
    // The fold tries each index in turn and stops at the first that equals the type, having
    // emplaced that alternative. With no match it yields false, and the default first alternative
    // must not be returned.
    bool known = ((type == I ? (message.template emplace<I>(), true) : false) || ...);
    if (!known) throw Malformed{};
    return message;
}

template <class Message>
std::optional<Message> decode(std::span<const std::uint8_t> bytes, std::size_t largest) {
    if (bytes.empty() || bytes.size() > largest) return std::nullopt;
    try {
        Reader reader(bytes.subspan(1));
        auto message = make<Message>(bytes[0], std::make_index_sequence<std::variant_size_v<Message>>());
        std::visit([&](auto& alternative) { fields(reader, alternative); }, message);
        if (!reader.atEnd()) return std::nullopt;
        return message;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace

Bytes Encode(const ClientMessage& message) {
    return encode(message);
}

Bytes Encode(const ServerMessage& message) {
    return encode(message);
}

// Clients are held to the small kPacket, while DecodeServer allows kServerPacket, since a room
// list or a room entry can be far larger.
std::optional<ClientMessage> DecodeClient(std::span<const std::uint8_t> bytes) {
    return decode<ClientMessage>(bytes, Limits::kPacket);
}

std::optional<ServerMessage> DecodeServer(std::span<const std::uint8_t> bytes) {
    return decode<ServerMessage>(bytes, kServerPacket);
}

}  // namespace velmora::rooms::wire
