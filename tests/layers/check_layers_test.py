#!/usr/bin/env python3
"""The layer check on small made-up trees: what it must report and what it must let pass."""
import os
import tempfile
import unittest

import check_layers

# A tree that keeps every rule: a frame module, a gameplay module on top of it and
# the gameplay core below the gameplay features.
CLEAN = {
    "engine/rx/CMakeLists.txt": "",
    "engine/rx/subject.hpp": "",
    "game/frame/lifetime/CMakeLists.txt": "",
    "game/frame/lifetime/disposer.hpp": '#include "engine/rx/subject.hpp"\n',
    "game/gameplay/core/CMakeLists.txt": "",
    "game/gameplay/core/cell.hpp": '#include "game/frame/lifetime/disposer.hpp"\n',
    "game/gameplay/board/CMakeLists.txt": "",
    "game/gameplay/board/board.hpp": '#include "game/gameplay/core/cell.hpp"\n#include <vector>\n',
    "game/gameplay/board/board.cpp": '#include "game/gameplay/board/board.hpp"\n',
}
MODULES = {
    "engine_rx": ("engine/rx", []),
    "game_frame_lifetime": ("game/frame/lifetime", ["engine_rx"]),
    "game_gameplay_core": ("game/gameplay/core", ["game_frame_lifetime"]),
    "game_gameplay_board": ("game/gameplay/board", ["game_gameplay_core", "fmt::fmt"]),
}


def faults_of(files, modules=MODULES):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        listing = os.path.join(root, "modules.txt")
        with open(listing, "w", encoding="utf-8") as file:
            for name, (folder, linked) in modules.items():
                file.write(" ".join([name, folder] + linked) + "\n")
        return check_layers.check(root, listing)


class LayerCheckTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_floors_passes(self):
        self.assertEqual(faults_of(CLEAN), [])

    def test_each_broken_rule_is_reported_on_its_own_line(self):
        cases = [
            ("upward from frame to gameplay",
             {"game/frame/lifetime/disposer.hpp": '#include "game/gameplay/board/board.hpp"\n'},
             "game/frame/lifetime/disposer.hpp:1: upward include of game/gameplay/board/board.hpp "
             "(game/frame may not include game/gameplay)"),
            ("upward from the gameplay core to a feature",
             {"game/gameplay/core/cell.hpp": '#include "game/gameplay/board/board.hpp"\n'},
             "game/gameplay/core/cell.hpp:1: upward include of game/gameplay/board/board.hpp "
             "(game/gameplay/core may not include game/gameplay)"),
            ("upward from the engine",
             {"engine/rx/subject.hpp": '  #  include "game/frame/lifetime/disposer.hpp"\n'},
             "engine/rx/subject.hpp:1: upward include of game/frame/lifetime/disposer.hpp "
             "(engine may not include game/frame)"),
            ("a file on no floor",
             {"game/misc/CMakeLists.txt": "", "game/misc/thing.hpp": '#include "engine/rx/subject.hpp"\n'},
             "game/misc/thing.hpp:1: game/misc/thing.hpp lies on no floor"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                faults = faults_of({**CLEAN, **changes})
                self.assertIn(expected, faults)

    def test_a_circle_between_features_on_one_floor_is_reported(self):
        files = {
            **CLEAN,
            "game/gameplay/level/CMakeLists.txt": "",
            "game/gameplay/level/level.hpp": '#include "game/gameplay/board/board.hpp"\n',
            "game/gameplay/board/board.cpp": '#include "game/gameplay/level/level.hpp"\n',
        }
        modules = {**MODULES, "game_gameplay_level": ("game/gameplay/level", ["game_gameplay_board"])}
        modules["game_gameplay_board"] = ("game/gameplay/board", ["game_gameplay_core", "game_gameplay_level"])
        self.assertEqual(faults_of(files, modules), [
            "include circle: game/gameplay/board -> game/gameplay/level -> game/gameplay/board "
            "(game/gameplay/board/board.cpp:1 includes game/gameplay/level/level.hpp; "
            "game/gameplay/level/level.hpp:1 includes game/gameplay/board/board.hpp)"])

    def test_link_lists_must_name_what_the_includes_use(self):
        missing = {**MODULES, "game_gameplay_board": ("game/gameplay/board", ["fmt::fmt"])}
        self.assertEqual(faults_of(CLEAN, missing), [
            "game/gameplay/board/CMakeLists.txt: game_gameplay_board includes game_gameplay_core without "
            "linking it (game/gameplay/board/board.hpp:1 includes game/gameplay/core/cell.hpp)"])
        unused = {**MODULES, "game_gameplay_board": ("game/gameplay/board", ["game_gameplay_core", "engine_rx"])}
        self.assertEqual(faults_of(CLEAN, unused), [
            "game/gameplay/board/CMakeLists.txt: game_gameplay_board links engine_rx but includes none of its headers"])

    def test_includes_of_missing_or_outside_files_are_left_to_the_compiler(self):
        files = {**CLEAN, "game/gameplay/core/cell.hpp":
                 '#include "game/frame/lifetime/disposer.hpp"\n#include "game/gameplay/board/gone.hpp"\n#include "SDL.h"\n'}
        self.assertEqual(faults_of(files), [])


if __name__ == "__main__":
    unittest.main()
