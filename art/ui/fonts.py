"""The game's font, and the few Chinese characters that the labels of the developer's menu need besides.

The labels are the rows of Classes/food_module/services/FDTest.cpp. A character that no font has is logged as an error,
so the menu's tests fail until a new label's characters are added here.
"""

import io
from pathlib import Path

from kit.letters import CHINESE_FONT, LATIN_FONT
from pipeline import asset

MENU_WORDS = "首页 开场动画 食物选择 装饰 吃 " "炒饭 选择米 洗米 煮米饭 打鸡蛋 加鸡蛋和蔬菜 舀 " "炒面 烧水 倒面条 " "宫保鸡丁 切鸡块 拌面粉 " "饼干 揉面团 造型 烤 写字 贴纸条"

asset("fonts/comicbd.ttf", Path(LATIN_FONT).read_bytes)


@asset("fonts/fallback.ttf")
def fallback():
    from fontTools import subset, ttLib  # Slow to import.

    font = ttLib.TTFont(CHINESE_FONT, fontNumber=0, recalcTimestamp=False)
    options = subset.Options(name_IDs=["*"], hinting=False, layout_features=[])
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=MENU_WORDS)
    subsetter.subset(font)
    file = io.BytesIO()
    font.save(file)
    return file.getvalue()
