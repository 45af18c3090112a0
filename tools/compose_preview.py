#!/usr/bin/env python3
"""Builds mock screens (720 x 1280) out of the art, for the preview sheets only: the lobby on
the meadow, play in several skies with a tower and the crane, and a window over the dimmed
scene. The pictures are inlined into one SVG each, since the rasteriser does not follow
references to other files. Usage: compose_preview.py ART_DIR OUT_DIR"""
import os
import re
import sys

ART, OUT = sys.argv[1], sys.argv[2]


def inner(rel):
    text = open(os.path.join(ART, rel)).read()
    body = re.sub(r'^.*?<svg[^>]*>', '', text, count=1, flags=re.S)
    return body.rsplit('</svg>', 1)[0]


def place(rel, x, y, s=1.0, extra=''):
    # Gradient ids are made unique per placement so inlined pictures do not share them.
    body = inner(rel)
    tag = 'p%d' % place.n
    place.n += 1
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s_%s"' % (tag, m.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s_%s)' % (tag, m.group(1)), body)
    return '<g transform="translate(%g %g) scale(%g)"%s>%s</g>' % (x, y, s, extra, body)


place.n = 0
BOX = (10, 34, 150, 120)  # animal body box inside its picture


def animal(kind, pose, bx, by):
    """An animal whose body's top-left corner sits at (bx, by)."""
    return place('animals/%s_%s.svg' % (kind, pose), bx - BOX[0], by - BOX[1])


def tower(kinds, base_top, xs, poses=None):
    out = []
    y = base_top
    for i, k in enumerate(kinds):
        pose = poses[i] if poses else 'stand_center'
        out.append(animal(k, pose, xs[i], y))
        y -= BOX[3] - 4
    return ''.join(out), y


def crane_with(kind, cx, top, state='stand'):
    # The crane picture's animal anchor (body top-centre) is at (120, 150).
    out = place('crane/cable.svg', cx - 12, -64 + top % 64, 1) if False else ''
    cable = ''.join(place('crane/cable.svg', cx - 12, y) for y in range(-64, int(top) + 1, 64))
    body = animal(kind, 'hold' if state == 'stand' else 'drop', cx - 75, top + 150)
    return place('crane/rail.svg', 0, 0) + cable + body + place('crane/crane_%s.svg' % state, cx - 120, top) + out


def screen(parts):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280" viewBox="0 0 720 1280">%s</svg>\n'
            % ''.join(parts))


def main():
    os.makedirs(OUT, exist_ok=True)
    rails = ''.join(place('crane/rail.svg', x, 0) for x in range(0, 720, 120))
    lobby = [place('backgrounds/bg_00_meadow.svg', 0, 0),
             animal('bear', 'stand_center', 285, 1220),
             place('logo/title_critter_crane.svg', 40, 110),
             place('ui/heart_full.svg', 250, 620), place('ui/heart_full.svg', 330, 620), place('ui/heart_empty.svg', 410, 620),
             place('ui/button_primary.svg', 220, 760),
             place('ui/icon_button_ranking.svg', 150, 900), place('ui/icon_button_more_games.svg', 450, 900)]
    play = lambda bg, kinds, state='stand': [place('backgrounds/%s.svg' % bg, 0, 0)] + [
        tower(kinds, 1160, [285, 300, 270, 296, 282, 290][:len(kinds)],
              ['stand_center', 'stand_left', 'stand_right', 'stand_center', 'stand_left', 'stand_center'])[0],
        rails, crane_with('panda', 420, 120, state), place('ui/icon_button_pause.svg', 24, 40),
        place('effects/landing_puff.svg', 250, 1120 - 5 * 116 + 60, 1, ' opacity="0.8"')]
    shots = {
        'scene_lobby.svg': lobby,
        'scene_play_sky.svg': play('bg_02_town_roofs', ['bear', 'pig', 'cat', 'dog', 'rabbit']),
        'scene_play_sunset.svg': play('bg_05_sunset', ['frog', 'penguin', 'bear', 'cat', 'pig'], 'drop'),
        'scene_play_aurora.svg': play('bg_07_aurora', ['dog', 'rabbit', 'panda', 'frog', 'bear']),
        'scene_play_space.svg': play('bg_10_deep_space', ['penguin', 'cat', 'pig', 'dog', 'rabbit'], 'drop')
                                + [place('effects/shooting_star.svg', 420, 560)],
        'scene_window.svg': [place('backgrounds/bg_04_high_clouds.svg', 0, 0),
                             tower(['bear', 'pig', 'cat'], 1160, [285, 300, 270])[0],
                             '<rect x="0" y="0" width="720" height="1280" fill="#08192F" opacity="0.73"/>',
                             place('ui/panel.svg', 60, 300, 1),
                             place('ui/panel_title_band.svg', 100, 270),
                             place('ui/icon_button_close.svg', 580, 250),
                             place('ui/badge_new_record.svg', 140, 420),
                             place('ui/button_secondary.svg', 80, 960), place('ui/button_primary.svg', 360, 960)],
        'scene_logo.svg': ['<rect x="0" y="0" width="720" height="1280" fill="#FFF6E5"/>',
                           place('logo/torvaline_mark.svg', 200, 440)],
        'scene_loading.svg': [place('backgrounds/bg_00_meadow.svg', 0, 0),
                              place('logo/title_critter_crane.svg', 40, 200),
                              place('ui/loading_bar_track.svg', 120, 1010),
                              '<g transform="translate(120 1010) scale(0.62 1)">%s</g>' % inner('ui/loading_bar_fill.svg'),
                              place('ui/spinner.svg', 300, 760, 1)],
        'scene_more_games.svg': [place('backgrounds/bg_00_meadow.svg', 0, 0),
                                 '<rect x="0" y="0" width="720" height="1280" fill="#08192F" opacity="0.73"/>',
                                 place('ui/panel.svg', 60, 140, 1), place('ui/panel_title_band.svg', 100, 110),
                                 place('ui/icon_button_close.svg', 580, 90)]
                                + [place('ui/banners/more_games_%d.svg' % (i + 1), 90, 240 + i * 116, 0.6) for i in range(6)]
                                + [place('ui/banners/more_games_%d.svg' % (i + 1), 420, 240 + i * 116, 0.0) for i in range(0)],
        'scene_leaderboard.svg': [place('backgrounds/bg_00_meadow.svg', 0, 0),
                                  '<rect x="0" y="0" width="720" height="1280" fill="#08192F" opacity="0.73"/>',
                                  place('ui/panel.svg', 60, 140, 1), place('ui/panel_title_band.svg', 100, 110),
                                  place('ui/icon_button_close.svg', 580, 90)]
                                 + [place('ui/leaderboard_row%s.svg' % ('_me' if i == 3 else ''), 80, 240 + i * 106) for i in range(6)]
                                 + [place('ui/medal_%d.svg' % (i + 1), 100, 256 + i * 106) for i in range(3)]
                                 + [place('ui/toast_bg.svg', 80, 1080)],
        'scene_ad.svg': [place('backgrounds/bg_00_meadow.svg', 0, 0),
                         '<rect x="0" y="0" width="720" height="1280" fill="#08192F" opacity="0.73"/>',
                         place('ui/ad_card.svg', 60, 190), place('ui/icon_button_close.svg', 590, 160),
                         place('ui/button_primary.svg', 220, 900)],
        'scene_tutorial.svg': [place('backgrounds/bg_00_meadow.svg', 0, 0),
                               '<rect x="0" y="0" width="720" height="1280" fill="#08192F" opacity="0.73"/>',
                               place('ui/panel.svg', 60, 240, 1), place('ui/panel_title_band.svg', 100, 210),
                               place('ui/tutorial_tap.svg', 160, 340), place('ui/button_primary.svg', 220, 900),
                               place('ui/game_over_burst.svg', 100, 40, 1)],
    }
    for name, parts in shots.items():
        with open(os.path.join(OUT, name), 'w') as f:
            f.write(screen(parts))


if __name__ == '__main__':
    main()
