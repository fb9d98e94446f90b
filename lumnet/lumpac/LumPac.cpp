// lumpac: runs one proxy auto-configuration script in a process of its own.
//
// A proxy script comes from outside and is code; it never runs inside the
// engine's process. The library starts this program for each question, with
// the limits it is to take as arguments:
//
//   lumpac <cpu-seconds> <memory-MiB>
//
// Standard input holds three fields, each a decimal byte count, a line feed
// and that many bytes: the script, the URL and the host. The program sets its
// limits before it reads anything, defines the helper functions a proxy script
// may call, runs FindProxyForURL(url, host) and writes the answer text to
// standard output. Exit status 0 means an answer was written; any other
// status, or death by a signal, means there is none.
//
// It is linked only to the script interpreter and the C library, so the
// limits it sets apply to nothing but the script.
#include <duktape.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Bounds that hold whatever the arguments say.
constexpr size_t kMaxScript = size_t(1) << 20;
constexpr size_t kMaxField = 8192;
constexpr size_t kMaxAnswer = 4096;

enum ExitCode { kAnswered = 0, kBadInput = 2, kScriptFailed = 3, kNoMemory = 4, kUsage = 5 };

// The standard helpers of proxy scripts that need no system call.
const char kHelpers[] = R"JS(
function alert(message) {}
function isPlainHostName(host) { return String(host).indexOf('.') < 0; }
function dnsDomainIs(host, domain) {
  host = String(host); domain = String(domain);
  return host.length >= domain.length && host.substring(host.length - domain.length) === domain;
}
function localHostOrDomainIs(host, hostdom) {
  host = String(host); hostdom = String(hostdom);
  return host === hostdom || hostdom.lastIndexOf(host + '.', 0) === 0;
}
function isResolvable(host) { return dnsResolve(host) !== null; }
function dnsDomainLevels(host) { return String(host).split('.').length - 1; }
function __addressNumber(text) {
  var m = /^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})$/.exec(String(text));
  if (!m) return null;
  var n = 0;
  for (var i = 1; i <= 4; i++) { var b = +m[i]; if (b > 255) return null; n = n * 256 + b; }
  return n;
}
function isInNet(host, pattern, mask) {
  var address = __addressNumber(host);
  if (address === null) {
    var resolved = dnsResolve(host);
    address = resolved === null ? null : __addressNumber(resolved);
  }
  var net = __addressNumber(pattern), bits = __addressNumber(mask);
  if (address === null || net === null || bits === null) return false;
  return ((address & bits) >>> 0) === ((net & bits) >>> 0);
}
function shExpMatch(text, pattern) {
  var re = String(pattern).replace(/[.+^${}()|[\]\\\/]/g, '\\$&').replace(/\*/g, '.*').replace(/\?/g, '.');
  return new RegExp('^' + re + '$').test(String(text));
}
var __days = ['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'];
var __months = ['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC'];
// A trailing "GMT" asks for universal time instead of local time.
function __clock(args) {
  var list = Array.prototype.slice.call(args);
  var gmt = list.length > 0 && list[list.length - 1] === 'GMT';
  if (gmt) list.pop();
  var d = new Date();
  return {
    list: list,
    day: gmt ? d.getUTCDate() : d.getDate(), month: gmt ? d.getUTCMonth() : d.getMonth(),
    year: gmt ? d.getUTCFullYear() : d.getFullYear(), weekday: gmt ? d.getUTCDay() : d.getDay(),
    hour: gmt ? d.getUTCHours() : d.getHours(), minute: gmt ? d.getUTCMinutes() : d.getMinutes(),
    second: gmt ? d.getUTCSeconds() : d.getSeconds()
  };
}
// Inclusive range; a range whose start lies after its end wraps around.
function __within(value, from, to) {
  return from <= to ? value >= from && value <= to : value >= from || value <= to;
}
function weekdayRange() {
  var c = __clock(arguments);
  if (c.list.length < 1 || c.list.length > 2) return false;
  var from = __days.indexOf(String(c.list[0]));
  var to = c.list.length > 1 ? __days.indexOf(String(c.list[1])) : from;
  if (from < 0 || to < 0) return false;
  return __within(c.weekday, from, to);
}
// Each argument is a day (1-31), a month name or a year (above 31). One
// argument is compared alone; an even count is a start and an end of the
// same shape, compared on the parts both name.
function dateRange() {
  var c = __clock(arguments), list = c.list, n = list.length;
  if (n !== 1 && n !== 2 && n !== 4 && n !== 6) return false;
  function point(parts) {
    var p = { value: 0, shape: '' };
    var weight = { y: 10000, m: 100, d: 1 };
    for (var i = 0; i < parts.length; i++) {
      var a = parts[i], kind, v;
      if (typeof a === 'string' && __months.indexOf(a) >= 0) { kind = 'm'; v = __months.indexOf(a) + 1; }
      else { v = parseInt(a, 10); if (isNaN(v) || v < 1) return null; kind = v > 31 ? 'y' : 'd'; }
      if (p.shape.indexOf(kind) >= 0) return null;
      p.shape += kind; p.value += v * weight[kind];
    }
    return p;
  }
  function today(shape) {
    var v = 0;
    if (shape.indexOf('y') >= 0) v += c.year * 10000;
    if (shape.indexOf('m') >= 0) v += (c.month + 1) * 100;
    if (shape.indexOf('d') >= 0) v += c.day;
    return v;
  }
  if (n === 1) { var one = point(list); return one !== null && today(one.shape) === one.value; }
  var from = point(list.slice(0, n / 2)), to = point(list.slice(n / 2));
  if (from === null || to === null || from.shape !== to.shape) return false;
  return __within(today(from.shape), from.value, to.value);
}
// timeRange(hour), (hour1, hour2), (h1, m1, h2, m2) or (h1, m1, s1, h2, m2, s2);
// the range is compared at the finest unit given.
function timeRange() {
  var c = __clock(arguments), list = c.list, n = list.length;
  for (var i = 0; i < n; i++) { list[i] = parseInt(list[i], 10); if (isNaN(list[i])) return false; }
  var now;
  switch (n) {
  case 1: return c.hour === list[0];
  case 2: return __within(c.hour, list[0], list[1]);
  case 4:
    now = c.hour * 60 + c.minute;
    return __within(now, list[0] * 60 + list[1], list[2] * 60 + list[3]);
  case 6:
    now = (c.hour * 60 + c.minute) * 60 + c.second;
    return __within(now, (list[0] * 60 + list[1]) * 60 + list[2], (list[3] * 60 + list[4]) * 60 + list[5]);
  default: return false;
  }
}
)JS";

// Every allocation of the interpreter is counted, so a script that grows its
// data without end fails inside the interpreter before the address-space
// limit ends the process.
struct Budget {
    size_t used = 0;
    size_t limit = 0;
};

void* CountedAlloc(void* udata, duk_size_t size)
{
    Budget* budget = static_cast<Budget*>(udata);
    if (size > budget->limit - budget->used)
        return nullptr;
    size_t* block = static_cast<size_t*>(std::malloc(sizeof(size_t) * 2 + size));
    if (!block)
        return nullptr;
    block[0] = size;
    budget->used += size;
    return block + 2;
}

void CountedFree(void* udata, void* ptr)
{
    if (!ptr)
        return;
    Budget* budget = static_cast<Budget*>(udata);
    size_t* block = static_cast<size_t*>(ptr) - 2;
    budget->used -= block[0];
    std::free(block);
}

void* CountedRealloc(void* udata, void* ptr, duk_size_t size)
{
    if (!ptr)
        return CountedAlloc(udata, size);
    Budget* budget = static_cast<Budget*>(udata);
    size_t* block = static_cast<size_t*>(ptr) - 2;
    const size_t old = block[0];
    if (size > old && size - old > budget->limit - budget->used)
        return nullptr;
    size_t* grown = static_cast<size_t*>(std::realloc(block, sizeof(size_t) * 2 + size));
    if (!grown)
        return nullptr;
    grown[0] = size;
    budget->used = budget->used - old + size;
    return grown + 2;
}

void Fatal(void*, const char*)
{
    _exit(kScriptFailed);
}

// The first IPv4 address of a name in dotted form, or an empty text.
std::string Resolve(const char* host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &list) != 0 || !list)
        return std::string();
    std::string text;
    char buffer[INET_ADDRSTRLEN] = {};
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET)
            continue;
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, buffer, sizeof buffer)) {
            text = buffer;
            break;
        }
    }
    freeaddrinfo(list);
    return text;
}

duk_ret_t DnsResolve(duk_context* ctx)
{
    const std::string address = Resolve(duk_safe_to_string(ctx, 0));
    if (address.empty())
        duk_push_null(ctx);
    else
        duk_push_string(ctx, address.c_str());
    return 1;
}

duk_ret_t MyIpAddress(duk_context* ctx)
{
    char name[256] = {};
    std::string address;
    if (gethostname(name, sizeof name - 1) == 0)
        address = Resolve(name);
    duk_push_string(ctx, address.empty() ? "127.0.0.1" : address.c_str());
    return 1;
}

bool SetLimit(int resource, rlim_t value)
{
    const rlimit limit{value, value};
    return setrlimit(resource, &limit) == 0;
}

bool ParseCount(const char* text, unsigned long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtoul(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value > 0;
}

// Reads "<count>\n<bytes>" from the input held in data at pos.
bool ReadField(const std::string& data, size_t& pos, size_t limit, std::string& field)
{
    size_t count = 0;
    size_t digits = 0;
    while (pos < data.size() && data[pos] >= '0' && data[pos] <= '9' && digits < 8) {
        count = count * 10 + size_t(data[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits == 0 || pos >= data.size() || data[pos] != '\n' || count > limit)
        return false;
    ++pos;
    if (data.size() - pos < count)
        return false;
    field.assign(data, pos, count);
    pos += count;
    return true;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t sent = write(fd, data, size);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= size_t(sent);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Nothing the parent held open may be reached from here.
    close_range(3, ~0U, 0);

    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs("usage: lumpac CPU-SECONDS MEMORY-MIB\n"
                   "       lumpac --help\n"
                   "Runs one proxy auto-configuration script under those limits, for the HTTP library: standard\n"
                   "input holds the script, the URL and the host, each a decimal byte count, a line feed and\n"
                   "that many bytes; FindProxyForURL's answer goes to standard output. Exit status 0 when an\n"
                   "answer was written.\n",
                   stdout);
        return 0;
    }
    unsigned long cpuSeconds = 0;
    unsigned long memoryMiB = 0;
    if (argc != 3 || !ParseCount(argv[1], cpuSeconds) || !ParseCount(argv[2], memoryMiB) || memoryMiB > 4096)
        return kUsage;
    // Limits first: a failed one means the script does not run at all.
    if (!SetLimit(RLIMIT_CPU, cpuSeconds) || !SetLimit(RLIMIT_AS, rlim_t(memoryMiB) << 20) ||
        !SetLimit(RLIMIT_FSIZE, 0) || !SetLimit(RLIMIT_CORE, 0) || !SetLimit(RLIMIT_NPROC, 0) ||
        !SetLimit(RLIMIT_NOFILE, 16))
        return kUsage;

    std::string input;
    const size_t inputLimit = kMaxScript + 2 * kMaxField + 64;
    char block[4096];
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return kBadInput;
        if (got == 0)
            break;
        if (input.size() + size_t(got) > inputLimit)
            return kBadInput;
        input.append(block, size_t(got));
    }
    std::string script;
    std::string url;
    std::string host;
    size_t pos = 0;
    if (!ReadField(input, pos, kMaxScript, script) || !ReadField(input, pos, kMaxField, url) ||
        !ReadField(input, pos, kMaxField, host) || pos != input.size())
        return kBadInput;

    // The interpreter gets half the address space; the rest is for the
    // program itself and the name lookups.
    Budget budget;
    budget.limit = size_t(memoryMiB) << 19;
    duk_context* ctx = duk_create_heap(CountedAlloc, CountedRealloc, CountedFree, &budget, Fatal);
    if (!ctx)
        return kNoMemory;
    duk_push_c_function(ctx, DnsResolve, 1);
    duk_put_global_string(ctx, "dnsResolve");
    duk_push_c_function(ctx, MyIpAddress, 0);
    duk_put_global_string(ctx, "myIpAddress");
    if (duk_peval_string_noresult(ctx, kHelpers) != 0)
        return kScriptFailed;

    duk_push_string(ctx, "proxy.pac");
    if (duk_pcompile_lstring_filename(ctx, 0, script.data(), script.size()) != 0 || duk_pcall(ctx, 0) != 0)
        return kScriptFailed;
    duk_pop(ctx);

    if (!duk_get_global_string(ctx, "FindProxyForURL") || !duk_is_function(ctx, -1))
        return kScriptFailed;
    duk_push_lstring(ctx, url.data(), url.size());
    duk_push_lstring(ctx, host.data(), host.size());
    if (duk_pcall(ctx, 2) != 0 || !duk_is_string(ctx, -1))
        return kScriptFailed;
    duk_size_t length = 0;
    const char* answer = duk_get_lstring(ctx, -1, &length);
    if (length > kMaxAnswer || !WriteAll(STDOUT_FILENO, answer, length))
        return kScriptFailed;
    // The heap is left to the process exit: tearing it down buys nothing.
    return kAnswered;
}
