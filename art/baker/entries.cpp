/*
 * Flattens nested manifest entries into a list of innermost ones. Each entry's keys are laid over
 * those of its groups while still unsubstituted, its loop is unrolled into one scope per round,
 * and each round either goes down into the group or yields a finished entry. The braces are filled
 * in only at that last step, by a small left-to-right calculator. No state is kept between calls:
 * the variables travel down in the scopes.
 */
#include "art/baker/entries.h"

#include "art/baker/support.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace baker {
namespace {

// Whole results become integers, so that 6/2 is written into a name as "3" and not as "3.0".
Json::Value numberValue(double number) {
    return number == std::floor(number) ? Json::Value(static_cast<Json::Int64>(number)) : Json::Value(number);
}

// Variables come first, then plain unsigned numbers. Spaces are not trimmed: "n - 1" looks for a
// variable "n " and fails.
Json::Value operand(const std::string& word, const Variables& variables) {
    if (const auto found = variables.find(word); found != variables.end())
        return found->second;
    if (word.empty() || word.find_first_not_of("0123456789.") != std::string::npos)
        fail("unknown variable \"{}\"", word);
    return numberValue(std::stod(word));
}

double calculate(double left, char operation, double right) {
    switch (operation) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return left / right;
    default: return std::fmod(left, right);
    }
}

/// "n", "n-1*45" or "n+1:02".
Json::Value evaluate(const std::string& expression, const Variables& variables) {
    // The part after the colon is a width to pad to with zeros. With n = 4, "n+1:02" gives the
    // string "05"; a fraction is cut off first.
    if (const size_t colon = expression.find(':'); colon != std::string::npos) {
        const int number = evaluate(expression.substr(0, colon), variables).asInt();
        return fmt::format("{:0{}}", number, std::stoi(expression.substr(colon + 1)));
    }
    // Splitting at the last operator makes the calculation run strictly from left to right, with
    // no precedence: "1+2*3" is 9, and "n-1*45" with n = 3 is 90.
    const size_t last = expression.find_last_of("+-*/%");
    if (last == std::string::npos)
        return operand(expression, variables);
    // A leading sign counts from zero, so "-5" is 0-5. A sign after another operator, as in
    // "2*-3", leaves an empty operand and fails.
    const double left = last == 0 ? 0 : evaluate(expression.substr(0, last), variables).asDouble();
    return numberValue(calculate(left, expression[last], operand(expression.substr(last + 1), variables).asDouble()));
}

Json::Value substituteText(const std::string& text, const Variables& variables) {
    std::string result;
    size_t done = 0;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', done)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos)
            fail("unclosed brace in \"{}\"", text);
        Json::Value value = evaluate(text.substr(open + 1, close - open - 1), variables);
        // Text that is a single pair of braces keeps the type of its value, so "{n}" can yield a
        // number, and a variable that holds a list yields that list.
        if (open == 0 && close + 1 == text.size())
            return value;
        result += text.substr(done, open - done);
        result += value.type() == Json::realValue ? fmt::format("{:g}", value.asDouble()) : value.asString();
        // The search goes on behind the brace in the original text, so braces within an inserted
        // value are not expanded again.
        done = close + 1;
    }
    return result + text.substr(done);
}

/// A list as it is, or the numbers of a range such as "1..8".
Json::Value loopValues(const Json::Value& values) {
    if (values.isArray())
        return values;
    static const std::regex kRange(R"((-?\d+)\.\.(-?\d+))");
    const std::string text = values.asString();
    std::smatch ends;
    if (!std::regex_match(text, ends, kRange))
        fail("\"{}\" is neither a list nor a range", text);
    const int first = std::stoi(ends[1]);
    const int last = std::stoi(ends[2]);
    Json::Value numbers(Json::arrayValue);
    // Both ends are included and a range may run backwards: "3..1" gives 3, 2, 1, and "3..3" gives
    // just 3.
    for (int i = 0; i <= std::abs(last - first); ++i)
        numbers.append(first < last ? first + i : first - i);
    return numbers;
}

// Binds one row to the names of a loop key. "x, y" takes a row such as [1, 2] apart, while a
// single name takes the whole row, even if that is a list.
Variables withRow(Variables variables, const std::string& names, const Json::Value& row) {
    const std::vector<std::string> columns = split(names, ',');
    if (columns.size() > 1 && (!row.isArray() || row.size() != columns.size()))
        fail("every row of \"{}\" needs {} values", names, columns.size());
    for (Json::ArrayIndex i = 0; i < columns.size(); ++i) {
        std::string name = columns[i];
        std::erase(name, ' ');
        variables[name] = columns.size() > 1 ? row[i] : row;
    }
    return variables;
}

// Without a loop the outer scope passes through unchanged, so the entry keeps the round of the
// nearest loop around it.
std::vector<Scope> roundsOf(const Json::Value& entry, const Scope& outer) {
    const Json::Value& loop = entry["for"];
    if (loop.isNull())
        return {outer};
    std::vector<Variables> combinations{outer.variables};
    // Names come in sorted order, the first being the outermost loop. A loop may use the variables
    // of those before it: {"a": "1..2", "b": "1..{a}"} gives (1,1), (2,1), (2,2). An empty list
    // leaves no rounds at all.
    for (const std::string& names : loop.getMemberNames()) {
        std::vector<Variables> wider;
        for (const Variables& variables : combinations)
            for (const Json::Value& row : loopValues(substitute(loop[names], variables)))
                wider.push_back(withRow(variables, names, row));
        combinations = std::move(wider);
    }
    // This counts combinations of all the loops together. It is evaluated with the outer
    // variables, as the loop's own have no single value here, and it comes before the scopes are
    // made, so that `rounds` is the shortened count.
    if (entry.isMember("take"))
        combinations.resize(std::min<size_t>(combinations.size(), substitute(entry["take"], outer.variables).asUInt()));
    std::vector<Scope> rounds;
    rounds.reserve(combinations.size());
    for (const Variables& variables : combinations)
        rounds.push_back({variables, static_cast<int>(rounds.size()), static_cast<int>(combinations.size())});
    return rounds;
}

// Takes the group's keys by value and lays the entry's own over them. The keys that steer the
// expansion are left out, or members would repeat their group's loop.
Json::Value inherit(Json::Value keys, const Json::Value& entry, const char* groupKey) {
    for (const std::string& key : entry.getMemberNames()) {
        const Json::Value& value = entry[key];
        if (key == "for" || key == "take" || key == groupKey)
            continue;
        // A bare id stays in the group's file: "body.svg#arm" followed by "#leg" becomes
        // "body.svg#leg". The test sees the text before substitution.
        if (key == "src" && value.asString().starts_with('#')) {
            const std::string group = keys[key].asString();
            keys[key] = group.substr(0, group.find('#')) + value.asString();
        } else if ((key == "set" || key == "recolor") && value.isObject() && keys[key].isObject()) {
            merge(keys[key], value);
        } else {
            keys[key] = value;
        }
    }
    return keys;
}

Entry finish(Json::Value keys, const Scope& scope) {
    // The layers may have loops of their own, whose variables are not known yet; substituting here
    // would fail on them. The scope goes along for that later expansion.
    for (const std::string& key : keys.getMemberNames())
        if (key != "layers")
            keys[key] = substitute(keys[key], scope.variables);
    return {std::move(keys), scope};
}

void expand(const Json::Value& list, const char* groupKey, const Json::Value& inherited, const Scope& outer,
            std::vector<Entry>& entries) {
    for (const Json::Value& entry : list) {
        if (!entry.isObject())
            fail("an entry must be an object");
        // The keys are handed down with their braces intact, so a group's "name" may use a
        // variable that only a loop further in defines.
        const Json::Value keys = inherit(inherited, entry, groupKey);
        within(entry.get("name", entry.get("src", "group")).asString(), [&] {
            for (const Scope& scope : roundsOf(entry, outer))
                if (entry.isMember(groupKey))
                    expand(entry[groupKey], groupKey, keys, scope, entries);
                else
                    entries.push_back(finish(keys, scope));
        });
    }
}

} // namespace

std::vector<Entry> expandEntries(const Json::Value& list, const char* groupKey, const Scope& scope) {
    std::vector<Entry> entries;
    // A string such as "{limbs}" may stand for the whole list, since a lone variable keeps its
    // type.
    expand(list.isString() ? substitute(list, scope.variables) : list, groupKey, Json::objectValue, scope, entries);
    return entries;
}

Json::Value substitute(const Json::Value& value, const Variables& variables) {
    if (value.isString())
        return substituteText(value.asString(), variables);
    if (!value.isArray() && !value.isObject())
        return value;
    Json::Value result(value.type());
    for (auto member = value.begin(); member != value.end(); ++member)
        if (value.isArray())
            result.append(substitute(*member, variables));
        else
            result[substituteText(member.name(), variables).asString()] = substitute(*member, variables);
    return result;
}

// Lists are replaced whole, not joined, and a null in `from` overwrites what was there. {"a":
// {"x": 1}} with {"a": {"y": 2}} keeps both x and y.
void merge(Json::Value& into, const Json::Value& from) {
    for (const std::string& key : from.getMemberNames())
        if (from[key].isObject() && into[key].isObject())
            merge(into[key], from[key]);
        else
            into[key] = from[key];
}

void checkKeys(const Json::Value& object, std::initializer_list<std::string_view> allowed) {
    for (const std::string& key : object.getMemberNames())
        if (std::ranges::find(allowed, key) == allowed.end())
            fail("unknown key \"{}\"", key);
}

} // namespace baker
