#!/usr/bin/env python3
"""Writes the entity code of the seven contexts from their member tables.

The tables in src/Components/Tables/ are the single source of truth: one JSON file
per context (its members in index order with fields and marks) and Types.json (the
field types declared elsewhere). The generator checks them first and fails with a
message naming the table and member when an index breaks the sort rule, a count
differs from the expected one, or a type is unknown. It then writes thin C++ over
the shared templates of src/Platform/Ecs/ into the output folder, touching only the
files whose text changed, so one table's change rebuilds only what includes it.

usage: generate_entities.py --tables DIR --out DIR [--list-sources]
"""
import argparse
import json
import re
import sys
from pathlib import Path

CONTEXTS = ["Calculations", "Game", "Input", "LogicConfig", "RoomsConfig", "Services", "UI"]
# Counts over all tables together.
TOTALS = {"slots": 599, "classes": 562, "savableClasses": 221, "sharedClasses": 26, "listenerInterfaces": 35,
          "indices": 57, "primaryIndices": 24, "indexNames": 50}

ECS = "::Vorek::Platform::Ecs"
SAVABLE_BASE = "::Vorek::Services::SaveLoadService::ISavableComponent"
PRIMITIVES = {
    "bool": "bool", "int": "int", "long": "std::int64_t", "ulong": "std::uint64_t", "float": "float",
    "double": "double", "string": "std::string", "datetime": "::Vorek::Platform::Core::DateTime",
    "type": "::Vorek::Platform::Core::RuntimeType", "object": "std::any",
}
VALUE_TYPES = {
    "Vector2": "::Vorek::Platform::Engine::Vector2", "Vector3": "::Vorek::Platform::Engine::Vector3",
    "Vector4": "::Vorek::Platform::Engine::Vector4", "Vector2Int": "::Vorek::Platform::Engine::Vector2Int",
    "Color": "::Vorek::Platform::Engine::Color", "Rect": "::Vorek::Platform::Engine::Rect",
}
COLLECTIONS = {
    "list": "std::vector", "array": "std::vector", "map": "::Vorek::Platform::Core::OrderedMap",
    "sortedmap": "std::map", "set": "::Vorek::Platform::Core::OrderedSet", "queue": "std::deque",
    "stack": "std::vector", "array2d": "::Vorek::Platform::Core::Array2D",
}
BY_VALUE = set(PRIMITIVES) - {"string", "datetime", "object"}


class TableError(Exception):
    pass


def fail(where, message):
    raise TableError(f"{where}: {message}")


def lower_first(name):
    return name[:1].lower() + name[1:]


def upper_first(name):
    return name[:1].upper() + name[1:]


def parse_type(text):
    """'map<string,list<int>>' -> ('map', [('string', []), ('list', [('int', [])])])"""
    pos = 0

    def node():
        nonlocal pos
        match = re.compile(r"[A-Za-z_][\w.]*").match(text, pos)
        if not match:
            raise ValueError(text)
        name, pos = match.group(0), match.end()
        args = []
        if pos < len(text) and text[pos] == "<":
            pos += 1
            args.append(node())
            while text[pos] == ",":
                pos += 1
                args.append(node())
            if text[pos] != ">":
                raise ValueError(text)
            pos += 1
        return name, args

    parsed = node()
    if pos != len(text):
        raise ValueError(text)
    return parsed


class Model:
    def __init__(self, tables_dir):
        self.dir = Path(tables_dir)
        declared = json.loads((self.dir / "Types.json").read_text())
        types = declared["types"]
        self.headers = declared.get("headers", [])
        self.interfaces = {i["name"]: i for i in declared.get("componentInterfaces", [])}
        self.types = {}
        for entry in types:
            if entry["name"] in self.types:
                fail("Types.json", f"type {entry['name']} is declared twice")
            self.types[entry["name"]] = entry
        self.contexts = {}
        for name in CONTEXTS:
            path = self.dir / f"{name}.json"
            if not path.exists():
                fail(path.name, "missing table")
            table = json.loads(path.read_text())
            if table.get("context") != name:
                fail(path.name, f"names context {table.get('context')!r}, expected {name!r}")
            self.contexts[name] = table
        self.event_order = json.loads((self.dir / "EventSystems.json").read_text())
        order = json.loads((self.dir / "EntityIndices.json").read_text())["registrationOrder"]
        self.index_order = [tuple(entry) for entry in order]
        self.listener_interfaces = {}
        for ctx, table in self.contexts.items():
            for member in table["members"]:
                if member["form"] == "listener":
                    self.listener_interfaces[member["interface"]] = (ctx, member)
        self.check()

    # ----------------------------------------------------------------- checks
    def check(self):
        self.check_types()
        classes = {}
        for ctx, table in self.contexts.items():
            where = f"{ctx}.json"
            members = table["members"]
            for position, member in enumerate(members):
                if member.get("index") != position:
                    fail(where, f"member {member.get('name')} has index {member.get('index')}, expected {position}")
                self.check_member(where, ctx, member)
            by_index = [m["class"] for m in members]
            sorted_classes = sorted(by_index, key=str.lower)
            for position, (have, want) in enumerate(zip(by_index, sorted_classes)):
                if have != want:
                    fail(where, f"index {position} holds {have}, but the sort rule puts {want} there "
                                "(class names compared in lower case, a prefix first)")
            names = [m["name"] for m in members]
            if len(set(names)) != len(names):
                fail(where, "a component name appears twice")
            self.check_counts(where, table)
            for member in members:
                classes.setdefault(member["class"], []).append((ctx, member))
        for cls, holders in classes.items():
            first = holders[0][1]
            for ctx, member in holders[1:]:
                for key in ("fields", "savable", "form", "name", "implements", "customSerialization"):
                    if member.get(key) != first.get(key):
                        fail(f"{ctx}.json", f"shared class {cls} differs in '{key}' from {holders[0][0]}.json")
        self.classes = classes
        totals = {
            "slots": sum(len(t["members"]) for t in self.contexts.values()),
            "classes": len(classes),
            "savableClasses": sum(1 for h in classes.values() if h[0][1].get("savable")),
            "sharedClasses": sum(1 for h in classes.values() if len(h) > 1),
            "listenerInterfaces": sum(1 for _, m in self.listener_interfaces.values() if not m.get("custom")),
        }
        self.check_event_order()
        self.indices = self.check_indices()
        totals["indices"] = len(self.indices)
        totals["primaryIndices"] = sum(1 for i in self.indices if i["primary"])
        totals["indexNames"] = len({i["name"] for i in self.indices})
        for key, want in TOTALS.items():
            if totals[key] != want:
                fail("tables", f"{key} is {totals[key]}, expected {want}")
        used = set()
        for holders in classes.values():
            for field in holders[0][1].get("fields", []):
                used |= self.named_types(field["type"])
        for entry in self.types.values():
            for field in entry.get("fields") or []:
                used |= self.named_types(field["type"])
        unused = sorted(set(self.types) - used)
        if unused:
            fail("Types.json", f"declares types no field uses: {', '.join(unused)}")

    def check_types(self):
        for name, entry in self.types.items():
            if "." in name and not entry.get("header"):
                fail("Types.json", f"nested type {name} needs the header of its owner")
        for name in self.listener_interfaces:
            if self.types.get(name, {}).get("header"):
                fail("Types.json", f"listener interface {name} is written by the generator and takes no header")

    def check_member(self, where, ctx, member):
        name, cls, form = member.get("name"), member.get("class"), member.get("form")
        if not name or not cls or form not in ("value", "flag", "listener"):
            fail(where, f"member {member} needs a name, a class and a form of value, flag or listener")
        bare = cls[:-len("Component")] if cls.endswith("Component") and cls != "Component" else cls
        if bare != name:
            fail(where, f"component {name} does not match its class {cls}")
        fields = member.get("fields", [])
        if form == "flag" and fields:
            fail(where, f"flag {name} has fields")
        if form != "flag" and not fields:
            fail(where, f"{form} member {name} has no fields")
        for field in fields:
            try:
                self.resolve(field["type"], ctx)
            except (TableError, ValueError) as error:
                fail(where, f"{name}.{field['name']}: bad type {field['type']!r} ({error})")
        if form == "listener":
            for key in ("interface", "callback"):
                if not member.get(key):
                    fail(where, f"listener list {name} needs '{key}'")
            watched = member.get("watches")
            if watched is not None and watched not in {m["name"] for m in self.contexts[ctx]["members"]}:
                fail(where, f"listener list {name} watches unknown component {watched}")
        for iface in member.get("implements", []):
            if iface not in self.interfaces:
                fail(where, f"{name} implements unknown interface {iface}")
        param = member.get("logicParam")
        if param is not None:
            if "ILogicParamValue" not in member.get("implements", []):
                fail(where, f"{name} has a logicParam but does not implement ILogicParamValue")
            field_names = {f["name"] for f in fields}
            for field in [param["field"], *param.get("at", {}).values()]:
                if field not in field_names:
                    fail(where, f"logicParam of {name} names unknown field {field}")
        elif "ILogicParamValue" in member.get("implements", []):
            fail(where, f"{name} implements ILogicParamValue but has no logicParam")
        for index in member.get("indices", []):
            if index["field"] not in {f["name"] for f in fields}:
                fail(where, f"index {index['name']} is keyed on unknown field {name}.{index['field']}")

    def check_event_order(self):
        """Every generated listener list has one place in its context's event group."""
        for ctx, table in self.contexts.items():
            generated = [m["name"] for m in table["members"] if m["form"] == "listener" and not m.get("custom")]
            listed = self.event_order.get(ctx, [])
            if sorted(generated) != sorted(listed) or len(set(listed)) != len(listed):
                fail("EventSystems.json", f"the {ctx} event systems must list each of "
                                          f"{', '.join(sorted(generated)) or 'no listener list'} once")

    def check_indices(self):
        """The entity indices in registration order, each matched to the member that carries it."""
        marked = {}
        for ctx, table in self.contexts.items():
            for member in table["members"]:
                for index in member.get("indices", []):
                    key = (index["name"], ctx)
                    if key in marked:
                        fail(f"{ctx}.json", f"index {index['name']} is marked twice")
                    field = next(f for f in member["fields"] if f["name"] == index["field"])
                    marked[key] = dict(index, context=ctx, member=member, fieldType=field["type"])
        ordered = []
        for key in self.index_order:
            if key not in marked:
                fail("EntityIndices.json", f"{key[0]} of {key[1]} is not marked on any member")
            ordered.append(marked.pop(key))
        if marked:
            fail("EntityIndices.json", f"no registration place for {', '.join(f'{n} of {c}' for n, c in marked)}")
        return ordered

    def check_counts(self, where, table):
        members = table["members"]
        have = {
            "total": len(members),
            "flags": sum(m["form"] == "flag" for m in members),
            "unique": sum(bool(m.get("unique")) for m in members),
            "uniqueFlags": sum(bool(m.get("unique")) and m["form"] == "flag" for m in members),
            "savable": sum(bool(m.get("savable")) for m in members),
            "listeners": sum(m["form"] == "listener" for m in members),
        }
        for key, want in table.get("expect", {}).items():
            if have.get(key) != want:
                fail(where, f"{key} is {have.get(key)}, expected {want}")

    def named_types(self, text):
        def walk(node):
            name, args = node
            found = {name} if name in self.types else set()
            for arg in args:
                found |= walk(arg)
            return found
        return walk(parse_type(text))

    # ------------------------------------------------------------ C++ types
    def cpp_name(self, name):
        entry = self.types.get(name, {})
        return entry.get("cpp") or "::" + name.replace(".", "::")

    def resolve(self, text, ctx=None):
        return self.cpp_node(parse_type(text))

    def cpp_node(self, node):
        name, args = node
        if name in PRIMITIVES and not args:
            return PRIMITIVES[name]
        if name in VALUE_TYPES and not args:
            return VALUE_TYPES[name]
        if name == "Range" and len(args) == 1:
            return f"::Vorek::Tools::Math::Range<{self.cpp_node(args[0])}>"
        if name in COLLECTIONS:
            want = 2 if name in ("map", "sortedmap") else 1
            if len(args) != want:
                raise ValueError(f"{name} takes {want} type argument(s)")
            inner = ", ".join(self.cpp_node(a) for a in args)
            return f"std::shared_ptr<{COLLECTIONS[name]}<{inner}>>"
        if args:
            raise ValueError(f"unknown generic {name}")
        if name.endswith("Entity") and name[:-len("Entity")] in CONTEXTS:
            return f"::{name}*"
        if name in self.listener_interfaces:
            return f"{self.cpp_name(name)}*"
        entry = self.types.get(name)
        if entry is None:
            raise ValueError(f"unknown type {name}")
        if entry["kind"] in ("enum", "struct"):
            return self.cpp_name(name)
        return f"std::shared_ptr<{self.cpp_name(name)}>"

    def param(self, text):
        cpp = self.resolve(text)
        name, args = parse_type(text)
        by_value = (not args and (name in BY_VALUE or (name in self.types and self.types[name]["kind"] == "enum")
                                  or cpp.endswith("*")))
        return cpp if by_value else f"const {cpp}&"

    def default(self, field):
        value = field.get("default")
        cpp = self.resolve(field["type"])
        if value is None or value == "empty":
            return "{}"
        if value == "new":
            inner = cpp[len("std::shared_ptr<"):-1]
            return f"{{std::make_shared<{inner}>()}}"
        if re.fullmatch(r"-?\d+\.\d*", value):
            return "{" + value + "f}"
        return "{" + value + "}"


# --------------------------------------------------------------------- writing
class Writer:
    def __init__(self, out):
        self.out = Path(out)
        self.files = {}

    def add(self, relative, text):
        self.files[relative] = text

    def sources(self):
        return sorted(str(self.out / p) for p in self.files if p.endswith(".cpp"))

    def flush(self):
        for relative, text in self.files.items():
            path = self.out / relative
            if path.exists() and path.read_text() == text:
                continue
            path.parent.mkdir(parents=True, exist_ok=True)
            temporary = path.with_suffix(path.suffix + ".tmp")
            temporary.write_text(text)
            temporary.replace(path)


HEADER = "// Generated from the member tables by tools/generate_entities.py. Do not edit.\n"


def fields_block(model, fields, indent="    "):
    lines = [f"{indent}{model.resolve(f['type'])} {f['name']}{model.default(f)};" for f in fields]
    names = ", ".join(f'"{f["name"]}"' for f in fields)
    lines.append(f"{indent}static constexpr std::array<std::string_view, {len(fields)}> fieldNames{{{{{names}}}}};")
    visits = " ".join(f'visit("{f["name"]}", {f["name"]});' for f in fields)
    lines.append(f"{indent}template <class Visitor>")
    lines.append(f"{indent}void VisitFields(Visitor&& visit) {{ {visits} }}" if fields else
                 f"{indent}void VisitFields(Visitor&&) {{}}")
    lines.append(f"{indent}template <class Visitor>")
    const_visits = visits
    lines.append(f"{indent}void VisitFields(Visitor&& visit) const {{ {const_visits} }}" if fields else
                 f"{indent}void VisitFields(Visitor&&) const {{}}")
    return lines


def logic_param_methods(model, member):
    """GetValue, ValueType and SetValue of a component read by field index."""
    param = member["logicParam"]
    fields = {f["name"]: f for f in member["fields"]}
    core = "::Vorek::Platform::Core::RuntimeType"

    def reported(field):
        if param.get("reportsInt"):
            return "int"
        return model.resolve(fields[field]["type"])

    def dispatch(make):
        body = [f"if (fieldIndex == {at}) {make(field)}" for at, field in sorted(param.get("at", {}).items())]
        return " ".join(body + [make(param["field"])])

    unused = "" if param.get("at") else "(void)fieldIndex; "
    return [
        f"    std::any GetValue(int fieldIndex) const override {{ {unused}"
        f"{dispatch(lambda f: f'return std::any({f});')} }}",
        f"    {core} ValueType(int fieldIndex) const override {{ {unused}"
        f"{dispatch(lambda f: f'return {core}::Of<{reported(f)}>();')} }}",
        f"    bool SetValue(const std::any& value, int fieldIndex) override {{ {unused}"
        f"{dispatch(lambda f: f'return ::Vorek::Logic::AssignParam({f}, value);')} }}",
    ]


def component_class(model, member):
    cls = member["class"]
    bases = [SAVABLE_BASE if member.get("savable") else f"{ECS}::IComponent"]
    bases += [model.interfaces[i]["cpp"] for i in member.get("implements", [])]
    lines = [f"struct {cls} final : {', '.join(f'public {b}' for b in bases)} {{"]
    lines += fields_block(model, member.get("fields", []))
    for iface in member.get("implements", []):
        lines += [f"    {declaration}" for declaration in model.interfaces[iface].get("declares", [])]
    if member.get("logicParam"):
        lines += logic_param_methods(model, member)
    lines += [f"    {method}" for method in member.get("methods", [])]
    if member.get("customSerialization"):
        entry = member["customSerialization"]["entry"]
        lines.append("    // Written to the save as one entry of its own, not field by field.")
        lines.append("    static constexpr bool customSerialization = true;")
        lines.append(f'    static constexpr std::string_view serializationDataEntry = "{entry}";')
    lines.append(f'    static constexpr std::string_view className = "{cls}";')
    lines.append(f"    static constexpr bool savable = {'true' if member.get('savable') else 'false'};")
    lines.append("};")
    return "\n".join(lines)


def write_field_types(model, writer):
    out = [HEADER, "#pragma once\n",
           '#include "Platform/Core/Collections.h"',
           '#include "Platform/Core/DateTime.h"',
           '#include "Platform/Core/OrderedMap.h"',
           '#include "Platform/Engine/ValueTypes.h"',
           '#include "Platform/Ecs/IComponent.h"',
           '#include "Services/SaveLoadService/ISavableComponent.h"',
           '#include "Tools/Math/Range.h"', "",
           "#include <any>", "#include <array>", "#include <cstdint>", "#include <deque>", "#include <map>",
           "#include <memory>", "#include <string>", "#include <string_view>", "#include <vector>", ""]
    for ctx in CONTEXTS:
        out.append(f"class {ctx}Entity;")
        out.append(f"class {ctx}Context;")
    out.append("")
    # Classes and interfaces are held by pointer, so a declaration does: including their
    # headers here would put them, and all they include, in nearly every unit. Only the
    # owners of nested enumerations and the listed headers are included.
    headers = sorted({t["header"] for t in model.types.values()
                      if t.get("header") and t["kind"] not in ("class", "interface")} | set(model.headers))
    out += [f'#include "{h}"' for h in headers]
    declared = [t for t in model.types.values() if t.get("header") and t["kind"] in ("class", "interface")]
    for entry in sorted(declared, key=lambda t: model.cpp_name(t["name"])):
        namespace, _, name = model.cpp_name(entry["name"]).lstrip(":").rpartition("::")
        out.append(f"namespace {namespace} {{ class {name}; }}" if namespace else f"class {name};")
    opaque = [t for t in model.types.values() if not t.get("header") and (
        t["kind"] in ("class", "interface") or (t["kind"] == "record" and not t.get("fields")))
        and t["name"] not in model.listener_interfaces]
    for entry in sorted(opaque, key=lambda t: t["name"]):
        out.append(f"class {entry['name'].replace('.', '')};")
    # Records are held by reference, so they may name one another before their definitions.
    for entry in sorted(model.types.values(), key=lambda t: t["name"]):
        if not entry.get("header") and entry["kind"] == "record" and entry.get("fields"):
            out.append(f"struct {entry['name']};")
    out.append("")
    for entry in sorted(model.types.values(), key=lambda t: t["name"]):
        if entry["kind"] != "enum":
            continue
        if entry.get("header"):
            # Declared by its owner; the table's values still hold.
            for value_name, number in entry["values"] or []:
                out.append(f"static_assert(static_cast<int>({model.cpp_name(entry['name'])}::{value_name}) == {number});")
            continue
        values = ", ".join(f"{n} = {v}" for n, v in entry["values"] or [])
        out.append(f"enum class {entry['name']} : int {{ {values} }};")
    out.append("")
    # Records and structs in an order where every field's type is complete.
    pending = [t for t in model.types.values() if not t.get("header") and t["kind"] in ("struct", "record")
               and t.get("fields")]
    done = set()
    while pending:
        progressed = False
        for entry in list(pending):
            needs = set()
            for field in entry["fields"]:
                needs |= {n for n in model.named_types(field["type"])
                          if model.types[n]["kind"] == "struct" and n != entry["name"]}
            if needs <= done:
                out.append(f"struct {entry['name']} {{")
                out += fields_block(model, entry["fields"])
                out.append(f'    static constexpr std::string_view className = "{entry["name"]}";')
                out += [f"    {method}" for method in entry.get("methods", [])]
                if entry["kind"] == "struct":
                    out.append(f"    bool operator==(const {entry['name']}&) const = default;")
                out.append("};\n")
                done.add(entry["name"])
                pending.remove(entry)
                progressed = True
        if not progressed:
            fail("Types.json", "value records refer to each other in a cycle")
    writer.add("Components/FieldTypes.h", "\n".join(out) + "\n")


def listener_interface(model, ctx, member):
    params = [f"{ctx}Entity& entity"]
    watched = member.get("watches")
    if watched and not member.get("custom"):
        target = next(m for m in model.contexts[ctx]["members"] if m["name"] == watched)
        params += [f"{model.param(f['type'])} {lower_first(f['name'])}" for f in target.get("fields", [])]
    # A listener interface is global unless Types.json places it in a namespace (`cpp`).
    qualified = model.cpp_name(member["interface"]).lstrip(":")
    namespace, _, name = qualified.rpartition("::")
    text = (f"struct {name} {{\n    virtual ~{name}() = default;\n"
            f"    virtual void {member['callback']}({', '.join(params)}) = 0;\n}};")
    return f"namespace {namespace} {{\n{text}\n}} // namespace {namespace}" if namespace else text


def write_components(model, writer):
    shared = [h[0][1] for h in model.classes.values() if len(h) > 1]
    out = [HEADER, "#pragma once\n", '#include "Components/FieldTypes.h"\n']
    out += [component_class(model, m) + "\n" for m in sorted(shared, key=lambda m: m["class"])]
    writer.add("Components/SharedComponents.h", "\n".join(out))
    for ctx, table in model.contexts.items():
        out = [HEADER, "#pragma once\n", '#include "Components/SharedComponents.h"\n']
        for member in table["members"]:
            if member["form"] == "listener":
                out.append(listener_interface(model, ctx, member) + "\n")
        for member in table["members"]:
            if len(model.classes[member["class"]]) == 1:
                out.append(component_class(model, member) + "\n")
        writer.add(f"{ctx}/{ctx}Components.h", "\n".join(out))


def write_lookup(model, writer, ctx, table):
    members = table["members"]
    total = len(members)
    out = [HEADER, "#pragma once\n", '#include "Platform/Ecs/IComponent.h"\n',
           "#include <array>", "#include <string>", "#include <string_view>\n",
           f"struct {ctx}ComponentsLookup {{"]
    out += [f"    static constexpr int {m['name']} = {m['index']};" for m in members]
    out += [f"    static constexpr int TotalComponents = {total};",
            f"    static const std::array<std::string, {total}> componentNames;",
            f"    static const std::array<const {ECS}::ComponentType*, {total}> componentTypes;",
            "    // Whether the component at each index is unique in the context.",
            f"    static const std::array<bool, {total}> uniqueComponents;",
            "    // Whether the component at each index is the key of a primary entity index.",
            f"    static const std::array<bool, {total}> primaryIndexedComponents;",
            "};\n",
            f"// Marks the classes of the {ctx} context; nothing reads it at run time.",
            f"struct {ctx}Attribute {{",
            f'    static constexpr std::string_view contextName = "{ctx}";',
            "};"]
    writer.add(f"{ctx}/{ctx}ComponentsLookup.h", "\n".join(out) + "\n")
    names = ",\n".join(f'    "{m["name"]}"' for m in members)
    types = ",\n".join(f"    &{ECS}::componentTypeOf<::{m['class']}>" for m in members)
    uniques = ",\n".join("    true" if m.get("unique") else "    false" for m in members)
    primaries = ",\n".join("    true" if any(i.get("primary") for i in m.get("indices", [])) else "    false"
                            for m in members)
    # The descriptions are listed by address only: the classes stay incomplete here, and
    # each description is made with its class's accessors (see write_entity).
    declared = "\n".join(f"struct {cls};" for cls in sorted({m["class"] for m in members}))
    cpp = [HEADER, f'#include "{ctx}/{ctx}ComponentsLookup.h"\n', declared + "\n",
           f"const std::array<std::string, {total}> {ctx}ComponentsLookup::componentNames{{{{\n{names}\n}}}};\n",
           f"const std::array<const {ECS}::ComponentType*, {total}> {ctx}ComponentsLookup::componentTypes{{{{\n"
           f"{types}\n}}}};\n",
           f"const std::array<bool, {total}> {ctx}ComponentsLookup::uniqueComponents{{{{\n{uniques}\n}}}};\n",
           f"const std::array<bool, {total}> {ctx}ComponentsLookup::primaryIndexedComponents{{{{\n{primaries}\n}}}};"]
    writer.add(f"{ctx}/{ctx}ComponentsLookup.cpp", "\n".join(cpp) + "\n")


def flag_property(member):
    return member.get("accessor") or "is" + member["name"]


def interface_accessors(model, member):
    """The accessors of a shared member, as every entity class that holds it offers them:
    (lines of the interface body, lines of its source). They reach the entity the interface
    is part of and the member's index in that entity's context."""
    name, cls = member["name"], "::" + member["class"]
    iface = f"I{name}Entity"
    if member["form"] == "flag":
        prop = flag_property(member)
        return [f"    bool {prop}() const {{ return Self().HasComponent(Index()); }}",
                f"    void {prop}(bool value) {{ {ECS}::SetFlag(Self(), Index(), Self().SharedFlag(Index()), value); }}"], []
    fields = member["fields"]
    params = ", ".join(f"{model.param(f['type'])} new{upper_first(f['name'])}" for f in fields)
    assigns = " ".join(f"c->{f['name']} = new{upper_first(f['name'])};" for f in fields)
    decl = [f"    {cls}& {lower_first(name)}() const {{ return static_cast<{cls}&>(*Self().GetComponent(Index())); }}",
            f"    bool has{name}() const {{ return Self().HasComponentByColumn(Index()); }}",
            f"    void Add{name}({params});", f"    void Replace{name}({params});",
            f"    void Remove{name}() {{ Self().RemoveComponent(Index()); }}"]
    body = []
    for verb, call in (("Add", "AddComponent"), ("Replace", "ReplaceComponent")):
        body += [f"void {iface}::{verb}{name}({params})", "{", "    const int index = Index();",
                 f"    auto* c = Self().CreateComponent<{cls}>(index); {assigns}", f"    Self().{call}(index, c);", "}", ""]
    return decl, body


def entity_accessors(model, ctx, member, lookup):
    """The accessors of one member of an entity class: (lines of the class body, lines of its source).

    Reads, presence tests and flag writes stay inline: they are what the frame's loops call and
    they cost the compiler nothing. Adding, replacing and the listener helpers make a component
    of the member's class, which instantiates its construction in every file that sees the body;
    they are defined once in a generated source instead."""
    name, cls = member["name"], "::" + member["class"]
    entity = f"{ctx}Entity"
    idx = f"{lookup}::{name}"
    specifier = ""
    decl, body = [], []
    if member["form"] == "flag":
        prop = flag_property(member)
        shared = lower_first(name) + "Component"
        decl.append(f"    bool {prop}() const {specifier}{{ return HasComponent({idx}); }}")
        decl.append(f"    void {prop}(bool value) {specifier}{{ {ECS}::SetFlag(*this, {idx}, {shared}, value); }}")
        return decl, body
    fields = member["fields"]
    params = ", ".join(f"{model.param(f['type'])} new{upper_first(f['name'])}" for f in fields)
    assigns = " ".join(f"c->{f['name']} = new{upper_first(f['name'])};" for f in fields)
    prop = lower_first(name)
    decl.append(f"    {cls}& {prop}() const {specifier}{{ return static_cast<{cls}&>(*GetComponent({idx})); }}")
    decl.append(f"    bool has{name}() const {specifier}{{ return HasComponentByColumn({idx}); }}")
    for verb, call in (("Add", "AddComponent"), ("Replace", "ReplaceComponent")):
        decl.append(f"    void {verb}{name}({params}) {specifier.strip()}".rstrip() + ";")
        body += [f"void {entity}::{verb}{name}({params})", "{",
                 f"    auto* c = CreateComponent<{cls}>({idx}); {assigns}", f"    {call}({idx}, c);", "}", ""]
    decl.append(f"    void Remove{name}() {specifier}{{ RemoveComponent({idx}); }}")
    if member["form"] == "listener" and member.get("singleListenerAccessors", True):
        iface = model.types.get(member["interface"], {}).get("cpp") or member["interface"]
        decl.append(f"    void Add{name}({iface}* value);")
        decl.append(f"    void Remove{name}({iface}* value, bool removeComponentWhenEmpty = true);")
        body += [f"void {entity}::Add{name}({iface}* value) {{ {ECS}::AddListener<{cls}>(*this, {idx}, value); }}", "",
                 f"void {entity}::Remove{name}({iface}* value, bool removeComponentWhenEmpty)",
                 f"{{ {ECS}::RemoveListener<{cls}>(*this, {idx}, value, removeComponentWhenEmpty); }}", ""]
    return decl, body


def write_interfaces(model, writer):
    """The interfaces of the shared members. They hold nothing and have no virtual
    functions, so an entity class pays no memory for them: an interface is an empty
    base of its entity classes, at the address of the entity itself. Its accessors find
    the member's index from the entity's context."""
    sources = [HEADER]
    for cls, holders in sorted(model.classes.items()):
        if len(holders) < 2:
            continue
        member = holders[0][1]
        iface = f"I{member['name']}Entity"
        contexts = [ctx for ctx, _ in holders]
        out = [HEADER, "#pragma once\n", '#include "Components/SharedComponents.h"',
               '#include "Platform/Ecs/Accessors.h"']
        out += [f'#include "{ctx}/{ctx}ComponentsLookup.h"' for ctx in contexts]
        out += ["", f"// The accessors of {member['name']} in every context that holds it.",
                f"class {iface} {{", "public:"]
        decl, body = interface_accessors(model, member)
        out += decl
        out += ["", "protected:", f"    {iface}() = default;", f"    ~{iface}() = default;", "", "private:",
                f"    {ECS}::Entity& Self() const {{ return {ECS}::EntityOfInterface(this); }}",
                "    int Index() const", "    {",
                "        const auto* types = Self().contextInfo().componentTypes.data();"]
        for ctx in contexts[:-1]:
            out.append(f"        if (types == {ctx}ComponentsLookup::componentTypes.data()) "
                       f"return {ctx}ComponentsLookup::{member['name']};")
        out += [f"        return {contexts[-1]}ComponentsLookup::{member['name']};", "    }", "};"]
        writer.add(f"Components/Interfaces/{iface}.h", "\n".join(out) + "\n")
        if body:
            sources.append(f'#include "Components/Interfaces/{iface}.h"')
            sources += [""] + body
    writer.add("Components/Interfaces/SharedMemberAccessors.cpp", "\n".join(sources).rstrip("\n") + "\n")
    names = [f"I{h[0][1]['name']}Entity" for _, h in sorted(model.classes.items()) if len(h) > 1]
    listing = [HEADER, "#pragma once\n"] + [f'#include "Components/Interfaces/{n}.h"' for n in names]
    listing += ["", "#include <tuple>", "", "// Every shared-member interface, for code that checks them all.",
                "using SharedMemberInterfaces = std::tuple<" + ", ".join(names) + ">;"]
    writer.add("Components/Interfaces/SharedMemberInterfaces.h", "\n".join(listing) + "\n")


# Members per generated source of an entity class's accessors and class descriptions: each
# source instantiates the construction of its members' classes, so the work is cut into
# pieces a build spreads over its jobs, none of them heavy.
ENTITY_SOURCE_MEMBERS = 48


def write_entity(model, writer, ctx, table):
    lookup = f"{ctx}ComponentsLookup"
    entity = f"{ctx}Entity"
    members = table["members"]
    shared = [m for m in members if len(model.classes[m["class"]]) > 1]
    bases = [f"public {ECS}::Entity"] + [f"public I{m['name']}Entity" for m in shared]
    out = [HEADER, "#pragma once\n", f'#include "{ctx}/{ctx}Components.h"', f'#include "{ctx}/{lookup}.h"',
           '#include "Platform/Ecs/Accessors.h"']
    out += [f'#include "Components/Interfaces/I{m["name"]}Entity.h"' for m in shared]
    out += ["", f"class {entity} final : {', '.join(bases)} {{", "public:",
            f"    {entity}() = default;", ""]
    flags = [m for m in members if m["form"] == "flag"]
    if flags:
        out.append("    // One shared object per flag, attached when the flag's pool is empty (made in the")
        out.append("    // component region, as every held object is).")
    for member in flags:
        out.append(f"    static ::{member['class']}& {lower_first(member['name'])}Component;")
    shared_flags = [m for m in shared if m["form"] == "flag"]
    if shared_flags:
        out += ["", "    // The shared object of a flag the shared-member interfaces set.",
                f"    {ECS}::IComponent& SharedFlag(int index) override", "    {", "        switch (index) {"]
        out += [f"            case {lookup}::{m['name']}: return {lower_first(m['name'])}Component;" for m in shared_flags]
        out += ["            default: return Entity::SharedFlag(index);", "        }", "    }"]
    bodies = []
    for member in members:
        decl, body = entity_accessors(model, ctx, member, lookup)
        out.append("")
        out += decl
        bodies.append((member, body))
    out.append("};")
    writer.add(f"{ctx}/{entity}.h", "\n".join(out) + "\n")

    # Members in index order, cut into pieces. With its accessors each piece makes the
    # shared objects of its flags and the descriptions its context's lookup lists by
    # address (a shared class's in the first context that holds it).
    pieces = [bodies[at:at + ENTITY_SOURCE_MEMBERS] for at in range(0, len(bodies), ENTITY_SOURCE_MEMBERS)] or [[]]
    for number, piece in enumerate(pieces, start=1):
        cpp = [HEADER, f'#include "{ctx}/{entity}.h"', '#include "Platform/Ecs/ComponentTypeOf.h"\n']
        cpp += [f"::{m['class']}& {entity}::{lower_first(m['name'])}Component = {ECS}::MakeLasting<::{m['class']}>();"
                for m, _ in piece if m["form"] == "flag"]
        cpp.append("")
        cpp += [f"template const {ECS}::ComponentType {ECS[2:]}::ComponentTypeOf<::{m['class']}>::description;"
                for m, _ in piece if model.classes[m["class"]][0][0] == ctx]
        cpp.append("")
        for _, body in piece:
            cpp += body
        suffix = "" if len(pieces) == 1 else str(number)
        writer.add(f"{ctx}/{entity}{suffix}.cpp", "\n".join(cpp).rstrip("\n") + "\n")


def write_matcher(model, writer, ctx, table):
    lookup = f"{ctx}ComponentsLookup"
    members = table["members"]
    out = [HEADER, "#pragma once\n", '#include "Platform/Ecs/Matcher.h"\n', "#include <initializer_list>",
           "#include <memory>\n", f"class {ctx}Matcher {{", "public:"]
    out += [f"    static const {ECS}::Matcher& {m['name']}();" for m in members]
    out += [f"    static {ECS}::Matcher AllOf(std::initializer_list<int> indices);",
            f"    static {ECS}::Matcher AllOf(std::initializer_list<const {ECS}::Matcher*> matchers);",
            f"    static {ECS}::Matcher AnyOf(std::initializer_list<int> indices);",
            f"    static {ECS}::Matcher AnyOf(std::initializer_list<const {ECS}::Matcher*> matchers);",
            "", "private:"]
    out += [f"    static std::unique_ptr<{ECS}::Matcher> _matcher{m['name']};" for m in members]
    out.append("};")
    writer.add(f"{ctx}/{ctx}Matcher.h", "\n".join(out) + "\n")
    cpp = [HEADER, f'#include "{ctx}/{ctx}Matcher.h"\n', f'#include "{ctx}/{lookup}.h"',
           '#include "Platform/Ecs/Accessors.h"\n', f"using {ECS}::Matcher;\n",
           "namespace {", f"Matcher Named(Matcher matcher)", "{",
           f"    matcher.componentNames({lookup}::componentNames);", "    return matcher;", "}",
           "} // namespace\n"]
    for m in members:
        cpp.append(f"std::unique_ptr<Matcher> {ctx}Matcher::_matcher{m['name']};")
        cpp.append(f"const Matcher& {ctx}Matcher::{m['name']}()")
        cpp.append(f"{{ return {ECS}::CachedMatcher(_matcher{m['name']}, {lookup}::{m['name']}, "
                   f"{lookup}::componentNames); }}")
    cpp += [f"Matcher {ctx}Matcher::AllOf(std::initializer_list<int> indices) "
            "{ return Named(Matcher::AllOf(indices)); }",
            f"Matcher {ctx}Matcher::AllOf(std::initializer_list<const Matcher*> matchers) "
            "{ return Named(Matcher::AllOf(matchers)); }",
            f"Matcher {ctx}Matcher::AnyOf(std::initializer_list<int> indices) "
            "{ return Named(Matcher::Any(indices)); }",
            f"Matcher {ctx}Matcher::AnyOf(std::initializer_list<const Matcher*> matchers) "
            "{ return Named(Matcher::Any(matchers)); }"]
    writer.add(f"{ctx}/{ctx}Matcher.cpp", "\n".join(cpp) + "\n")


def write_context(model, writer, ctx, table):
    lookup = f"{ctx}ComponentsLookup"
    uniques = [m for m in table["members"] if m.get("unique")]
    out = [HEADER, "#pragma once\n", f'#include "{ctx}/{ctx}Entity.h"', f'#include "{ctx}/{ctx}Matcher.h"',
           '#include "Platform/Ecs/Context.h"\n',
           f"class {ctx}Context final : public {ECS}::Context<{ctx}Entity> {{", "public:", f"    {ctx}Context();"]
    cpp = [HEADER, f'#include "{ctx}/{ctx}Context.h"\n', '#include "Platform/Ecs/EcsException.h"\n', "#include <string>\n",
           f"{ctx}Context::{ctx}Context()",
           f'    : Context({lookup}::TotalComponents, 0, {{"{ctx}", {lookup}::componentNames, '
           f"{lookup}::componentTypes}})", "{", "}"]
    for member in uniques:
        name, x, cls = member["name"], lower_first(member["name"]), member["class"]
        out.append("")
        out.append(f"    {ctx}Entity* {x}Entity() {{ return GetGroup({ctx}Matcher::{name}()).GetSingleEntity(); }}")
        if member["form"] == "flag":
            if member.get("contextFlagWriter") is False:
                out.append(f"    bool is{name}() {{ return {x}Entity() != nullptr; }}")
                continue
            out.append(f"    bool is{name}() {{ return {x}Entity() != nullptr; }}")
            out.append(f"    void is{name}(bool value);")
            cpp += ["", f"void {ctx}Context::is{name}(bool value)", "{",
                    f"    {ctx}Entity* entity = {x}Entity();",
                    "    if (value == (entity != nullptr)) return;",
                    f"    if (value) CreateEntity().{flag_property(member)}(true);",
                    "    else entity->Destroy();", "}"]
            continue
        fields = member["fields"]
        params = ", ".join(f"{model.param(f['type'])} new{upper_first(f['name'])}" for f in fields)
        args = ", ".join(f"new{upper_first(f['name'])}" for f in fields)
        holder = f'{ECS}::UniqueHolder({x}Entity(), "{ctx}", "{name}")'
        out.append(f"    ::{cls}& {x}() {{ return {holder}.{x}(); }}")
        out.append(f"    bool has{name}() {{ return {x}Entity() != nullptr; }}")
        out.append(f"    {ctx}Entity& Set{name}({params});")
        out.append(f"    void Replace{name}({params});")
        out.append(f"    void Remove{name}() {{ {holder}.Destroy(); }}")
        cpp += ["", f"{ctx}Entity& {ctx}Context::Set{name}({params})", "{",
                f"    if (has{name}())",
                f"        throw {ECS}::EcsException(\"Could not set {name}!\\n\" + contextInfo().name +",
                f"                                     \" already has an entity with {cls}!\",",
                f"                                     \"You should check if the context already has a {x}Entity "
                f"before setting it or use context.Replace{name}().\");",
                f"    {ctx}Entity& entity = CreateEntity();", f"    entity.Add{name}({args});",
                "    return entity;", "}", "",
                f"void {ctx}Context::Replace{name}({params})", "{",
                f"    {ctx}Entity* entity = {x}Entity();",
                f"    if (entity == nullptr) Set{name}({args});",
                f"    else entity->Replace{name}({args});", "}"]
    out.append("};")
    writer.add(f"{ctx}/{ctx}Context.h", "\n".join(out) + "\n")
    writer.add(f"{ctx}/{ctx}Context.cpp", "\n".join(cpp) + "\n")


def write_contexts(model, writer):
    props = [(ctx, lower_first(ctx) if ctx != "UI" else "uI") for ctx in CONTEXTS]
    out = [HEADER, "#pragma once\n"] + [f'#include "{c}/{c}Context.h"' for c in CONTEXTS]
    out += ["", "#include <array>", "#include <memory>", "",
            "// The root of all game state: the seven contexts, made once per process.",
            "class Contexts {", "public:",
            "    // The process-wide root, made on first read.",
            "    static Contexts& sharedInstance();",
            "    static void sharedInstance(std::unique_ptr<Contexts> contexts);", "",
            "    Contexts();", "    ~Contexts();", "    Contexts(const Contexts&) = delete;",
            "    Contexts& operator=(const Contexts&) = delete;", ""]
    out += [f"    std::unique_ptr<{c}Context> {p};" for c, p in props]
    out += ["", "    // A new array on each read, in the order the contexts are made.",
            f"    std::array<{ECS}::ContextBase*, {len(CONTEXTS)}> allContexts() const;",
            "    // Resets every context in that order. Nothing in the game calls it.",
            "    void Reset();",
            "    // Registers the entity indices; run once at the end of construction.",
            "    void InitializeEntityIndices();", "",
            "    // The names of the entity indices."]
    names = []
    for index in model.indices:
        if index["name"] not in names:
            names.append(index["name"])
    out += [f'    static constexpr const char* {n} = "{n}";' for n in names]
    out.append("};")
    writer.add("Contexts/Contexts.h", "\n".join(out) + "\n")
    cpp = [HEADER, '#include "Contexts/Contexts.h"\n', '#include "Platform/Ecs/EntityIndex.h"\n', "namespace {",
           "std::unique_ptr<Contexts>& Stored()", "{", "    static std::unique_ptr<Contexts> stored;",
           "    return stored;", "}", "} // namespace\n",
           "Contexts& Contexts::sharedInstance()", "{", "    auto& stored = Stored();",
           "    if (!stored) stored = std::make_unique<Contexts>();", "    return *stored;", "}", "",
           "void Contexts::sharedInstance(std::unique_ptr<Contexts> contexts) { Stored() = std::move(contexts); }", "",
           "Contexts::Contexts()"]
    cpp += [("    : " if i == 0 else "      ") + f"{p}(std::make_unique<{c}Context>())" +
            ("," if i < len(props) - 1 else "") for i, (c, p) in enumerate(props)]
    cpp += ["{", "    InitializeEntityIndices();", "}", "", "Contexts::~Contexts() = default;", "",
            f"std::array<{ECS}::ContextBase*, {len(CONTEXTS)}> Contexts::allContexts() const",
            "{", f"    return {{{', '.join(f'{p}.get()' for _, p in props)}}};", "}", "",
            "void Contexts::Reset()", "{", "    for (auto* context : allContexts()) context->Reset();", "}", "",
            "void Contexts::InitializeEntityIndices()", "{"]
    # The registrations are made in slices of the registration order, a source each: every
    # index instantiates its own index class and key reader.
    prop = dict(props)
    pieces = [model.indices[at:at + INDEX_SOURCE_INDICES] for at in range(0, len(model.indices), INDEX_SOURCE_INDICES)]
    cpp += [f"    RegisterEntityIndices{number}(*this);" for number in range(1, len(pieces) + 1)]
    cpp.append("}")
    cpp.insert(2, '#include "Contexts/ContextsIndices.h"\n')
    writer.add("Contexts/Contexts.cpp", "\n".join(cpp) + "\n")
    declared = [HEADER, "#pragma once\n", "class Contexts;\n",
                "// The entity index registrations, in slices of their order (Contexts::InitializeEntityIndices)."]
    declared += [f"void RegisterEntityIndices{number}(Contexts& contexts);" for number in range(1, len(pieces) + 1)]
    writer.add("Contexts/ContextsIndices.h", "\n".join(declared) + "\n")
    for number, piece in enumerate(pieces, start=1):
        part = [HEADER, '#include "Contexts/ContextsIndices.h"\n', '#include "Contexts/Contexts.h"',
                '#include "Platform/Ecs/EntityIndex.h"\n', "#include <memory>\n",
                f"void RegisterEntityIndices{number}(Contexts& contexts)", "{"]
        for index in piece:
            ctx, member = index["context"], index["member"]
            entity, key = f"{ctx}Entity", index_key_type(model, index)
            kind = "PrimaryEntityIndex" if index["primary"] else "EntityIndex"
            part += [f"    contexts.{prop[ctx]}->AddEntityIndex(std::make_unique<{ECS}::{kind}<{entity}, {key}>>(",
                     f"        Contexts::{index['name']}, contexts.{prop[ctx]}->GetGroup({ctx}Matcher::{member['name']}()),",
                     f"        +[]({entity}& entity, {ECS}::IComponent* component) -> const {key}& {{",
                     f"            const auto& held = component != nullptr ? static_cast<const ::{member['class']}&>(*component)"
                     f" : entity.{lower_first(member['name'])}();",
                     f"            return held.{index['field']};", "        }));"]
        part.append("}")
        writer.add(f"Contexts/ContextsIndices{number}.cpp", "\n".join(part) + "\n")
    write_contexts_extensions(model, writer)


# Entity indices per generated source of their registrations.
INDEX_SOURCE_INDICES = 10


def index_key_type(model, index):
    return model.resolve(index["fieldType"])


def write_contexts_extensions(model, writer):
    out = [HEADER, "#pragma once\n", '#include "Contexts/Contexts.h"\n', "#include <vector>\n",
           "// One typed lookup per entity index. A primary lookup returns the entity or null;",
           "// a multi-valued one returns the index's own live set (walk a copy when changing keys).",
           "struct ContextsExtensions {"]
    cpp = [HEADER, '#include "Contexts/ContextsExtensions.h"\n', '#include "Platform/Ecs/EntityIndex.h"\n']
    # Each lookup remembers its index in the context under the index's place in the
    # registration order.
    for slot, index in enumerate(model.indices):
        ctx, name = index["context"], index["name"]
        entity, key = f"{ctx}Entity", index_key_type(model, index)
        param = f"{model.param(index['fieldType'])} {lower_first(index['field'])}"
        if index["primary"]:
            signature = f"{entity}* GetEntityWith{name}({ctx}Context& context, {param})"
            body = (f"    return static_cast<{ECS}::PrimaryEntityIndex<{entity}, {key}>&>("
                    f"context.GetEntityIndex({slot}, Contexts::{name})).GetEntity({lower_first(index['field'])});")
        else:
            signature = f"const {ECS}::EntitySet<{entity}>& GetEntitiesWith{name}({ctx}Context& context, {param})"
            body = (f"    return static_cast<{ECS}::EntityIndex<{entity}, {key}>&>("
                    f"context.GetEntityIndex({slot}, Contexts::{name})).GetEntities({lower_first(index['field'])});")
        out.append(f"    static {signature};")
        cpp += [f"{signature.split(' ', 1)[0] if index['primary'] else 'const ' + ECS + '::EntitySet<' + entity + '>&'} "
                f"ContextsExtensions::{signature.split(' ', 1)[1] if index['primary'] else signature.split('& ', 1)[1]}",
                "{", body, "}", ""]
    out.append("};")
    writer.add("Contexts/ContextsExtensions.h", "\n".join(out) + "\n")
    writer.add("Contexts/ContextsExtensions.cpp", "\n".join(cpp))


def event_system_name(listener_name):
    return listener_name[:-len("Listener")] + "EventSystem"


def write_events(model, writer):
    """The view-event systems: tell a view of every watched component added or replaced."""
    for ctx, names in model.event_order.items():
        members = {m["name"]: m for m in model.contexts[ctx]["members"]}
        prop = lower_first(ctx) if ctx != "UI" else "uI"
        header = [HEADER, "#pragma once\n", '#include "Contexts/Contexts.h"', '#include "Feature.h"',
                  '#include "Platform/Ecs/Systems.h"\n', "#include <string>", "#include <vector>\n"]
        cpp = [HEADER, f'#include "Events/{ctx}EventSystems.h"\n']
        for name in names:
            listener = members[name]
            watched = members[listener["watches"]]
            system = event_system_name(name)
            entity = f"{ctx}Entity"
            iface = model.cpp_name(listener["interface"])
            fields = watched.get("fields", [])
            strings = [f for f in fields if f["type"] == "string"]
            has_watched = (f"entity.{flag_property(watched)}()" if watched["form"] == "flag"
                           else f"entity.has{watched['name']}()")
            header += [f"class {system} final : public {ECS}::ReactiveSystem<{entity}> {{", "public:",
                       f"    explicit {system}(Contexts& contexts);", "", "protected:",
                       f"    bool Filter({entity}& entity) override {{ return {has_watched} && entity.has{name}(); }}",
                       f"    void Execute(std::vector<{entity}*>& entities) override;", "", "private:",
                       f"    std::vector<{iface}*> _listenerBuffer;"]
            header += [f"    std::string _{lower_first(f['name'])}Buffer;" for f in strings]
            header += ["};", ""]
            cpp += [f"{system}::{system}(Contexts& contexts)",
                    f"    : ReactiveSystem(contexts.{prop}->CreateCollector({ctx}Matcher::{watched['name']}(), "
                    f"{ECS}::GroupEvent::Added))", "{", "}", "",
                    f"void {system}::Execute(std::vector<{entity}*>& entities)", "{",
                    f"    for ({entity}* entity : entities) {{"]
            args = []
            if fields:
                # The values are read once, so every listener of the dispatch sees the same ones
                # even if one of them recycles the component.
                cpp.append(f"        const auto& component = entity->{lower_first(watched['name'])}();")
                for f in fields:
                    local = lower_first(f["name"])
                    if f in strings:
                        cpp.append(f"        _{local}Buffer = component.{f['name']};")
                        args.append(f"_{local}Buffer")
                    else:
                        cpp.append(f"        const auto {local}Value = component.{f['name']};")
                        args.append(f"{local}Value")
            call_args = ", ".join(["*entity"] + args)
            cpp += [f"        const {ECS}::ListenerCopy<{iface}> listeners(entity->{lower_first(name)}().value.get(), "
                    "_listenerBuffer);",
                    f"        for (auto* listener : listeners) listener->{listener['callback']}({call_args});",
                    "    }", "}", ""]
        group = f"{ctx}EventSystems"
        header += [f"// The view-event systems of {ctx}, in their fixed order.",
                   f"class {group} final : public Feature {{", "public:",
                   f"    explicit {group}(Contexts& contexts);", "};"]
        cpp += [f"{group}::{group}(Contexts& contexts)", "{"]
        cpp += [f"    Add<{event_system_name(n)}>(contexts);" for n in names]
        cpp.append("}")
        writer.add(f"Events/{ctx}EventSystems.h", "\n".join(header) + "\n")
        writer.add(f"Events/{ctx}EventSystems.cpp", "\n".join(cpp) + "\n")


def write_savable_types(model, writer):
    """The savable classes as one compile-time list, from the tables' `savable` mark.

    The save reaches each class's fields through this list; a class shared by several
    contexts appears once."""
    savable = sorted((cls for cls, holders in model.classes.items() if holders[0][1].get("savable")), key=str.lower)
    out = [HEADER, "#pragma once\n",
           "// Every class the member tables mark savable, once each, so the save file can reach",
           "// each class's fields through its VisitFields.\n"]
    out += [f'#include "{ctx}/{ctx}Components.h"' for ctx in CONTEXTS]
    out += ["", "#include <cstddef>", "", "namespace Vorek::Services::SaveLoadService {", "",
            "template <class... T>", "struct ComponentTypeList {",
            "    static constexpr std::size_t size = sizeof...(T);", "};", "",
            "using SavableComponentTypes = ComponentTypeList<"]
    out += [f"    ::{cls}{',' if at < len(savable) - 1 else '>;'}" for at, cls in enumerate(savable)]
    out += ["", "} // namespace Vorek::Services::SaveLoadService"]
    writer.add("Components/SavableComponentTypes.h", "\n".join(out) + "\n")
    write_savable_codecs(model, writer, savable)


# Savable classes per generated source of the save file's codecs: a codec instantiates the
# writing and reading of every field of its class.
CODEC_SOURCE_CLASSES = 32


def write_savable_codecs(model, writer, savable):
    """The codecs of the savable classes, in the order of the list, a slice per source."""
    pieces = [savable[at:at + CODEC_SOURCE_CLASSES] for at in range(0, len(savable), CODEC_SOURCE_CLASSES)]
    namespace = "Vorek::Services::SaveLoadService"
    out = [HEADER, "#pragma once\n", "#include <cstddef>", "#include <vector>\n", f"namespace {namespace} {{", "",
           "struct ComponentCodec;", "",
           f"inline constexpr std::size_t savableClassCount = {len(savable)};", ""]
    out += [f"void AppendSavableCodecs{number}(std::vector<ComponentCodec>& codecs);"
            for number in range(1, len(pieces) + 1)]
    out += ["", "// Appends the codec of every savable class, in the order of SavableComponentTypes.",
            "inline void AppendSavableCodecs(std::vector<ComponentCodec>& codecs)", "{"]
    out += [f"    AppendSavableCodecs{number}(codecs);" for number in range(1, len(pieces) + 1)]
    out += ["}", "", f"}} // namespace {namespace}"]
    writer.add("Components/SavableCodecs.h", "\n".join(out) + "\n")
    for number, piece in enumerate(pieces, start=1):
        headers = sorted({"Components/SharedComponents.h" if len(model.classes[cls]) > 1
                          else f"{model.classes[cls][0][0]}/{model.classes[cls][0][0]}Components.h" for cls in piece})
        cpp = [HEADER, '#include "Components/SavableCodecs.h"', '#include "Services/SaveLoadService/ComponentCodecOf.h"']
        cpp += [f'#include "{h}"' for h in headers]
        cpp += ["", f"namespace {namespace} {{", "",
                f"void AppendSavableCodecs{number}(std::vector<ComponentCodec>& codecs)", "{",
                "    codecs.insert(codecs.end(), {"]
        cpp += [f"        CodecOfClass::CodecOf<::{cls}>()," for cls in piece]
        cpp += ["    });", "}", "", f"}} // namespace {namespace}"]
        writer.add(f"Components/SavableCodecs{number}.cpp", "\n".join(cpp) + "\n")


def write_feature(writer):
    out = [HEADER, "#pragma once\n", '#include "Platform/Ecs/Systems.h"\n', "#include <string_view>\n",
           "// Base of every named group of systems. The name documents the group; nothing keeps it.",
           f"class Feature : public {ECS}::Systems {{", "public:", "    Feature() = default;",
           "    explicit Feature(std::string_view) {}", "};"]
    writer.add("Feature.h", "\n".join(out) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tables", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--list-sources", action="store_true")
    args = parser.parse_args()
    try:
        model = Model(args.tables)
    except TableError as error:
        print(f"member tables: {error}", file=sys.stderr)
        return 1
    writer = Writer(args.out)
    write_field_types(model, writer)
    write_components(model, writer)
    write_interfaces(model, writer)
    for ctx, table in model.contexts.items():
        write_lookup(model, writer, ctx, table)
        write_entity(model, writer, ctx, table)
        write_matcher(model, writer, ctx, table)
        write_context(model, writer, ctx, table)
    write_contexts(model, writer)
    write_events(model, writer)
    write_feature(writer)
    write_savable_types(model, writer)
    if args.list_sources:
        print("\n".join(writer.sources()))
    else:
        writer.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
