-- What does not change from day to day: staff, options, code lists and prices.

INSERT INTO users (id, code, password, name, cashier, rights) VALUES
    (31, 'HK1', '123456', '李晓梅', 3,
     'rmsta!rmsta,rmsta!ooo,rmsta!tmp!fo,rmsta!tmp!hsk,rmsta!tmp!clr!fo,rmsta!tmp!clr!hsk,'
     || 'ei_repair!base!add,rsv!map,act!postingarticle,hs!repchk!open,hs!repchk!openOver,'
     || 'hs!repchk!check,hs!repchk!checkOver,hs!frontck'),
    (32, 'HK2', '123456', '王小兰', 4, 'rsv!map,hs!repchk!check');

INSERT INTO workstation VALUES (77, 'W''1', '客房部手机');
-- Housekeeping may not sell the gift shop's articles (900).
INSERT INTO pos_filter VALUES ('W''1', '100,1001,200,300,400,500,600');
INSERT INTO sys_option VALUES ('house', 'rmmap_box_mode', '标准'), ('house', 'is_repair_default', 'F');

-- White captions have a contrast of more than 4.5 : 1 on each of these.
INSERT INTO room_sta_class (room_sta_name, clean_bottom, dirty_bottom, in_clean_room_bottom, in_dirty_bottom,
    maintenance_bottom, lock_bottom, select_bottom, in_select_bottom, select_top)
VALUES ('标准', '0x2E7D4F', '0xA3620F', '0x2563A8', '0x7D4A96', '0xB03A3E', '0x59636F', '0x0E7785', '0x343F85',
    '0x75604C');

INSERT INTO room_type VALUES ('DK', '豪华大床房', 488), ('ST', '标准双床房', 388), ('HJ', '湖景大床房', 628),
    ('TF', '行政套房', 988);

INSERT INTO reason VALUES
    ('room', 'M01', '空调故障'), ('room', 'M02', '卫浴漏水'), ('room', 'M03', '门锁故障'),
    ('room', 'M04', '灯具损坏'), ('room', 'M05', '墙面修补'), ('room', 'M06', '电视故障'),
    ('lock', 'L01', '预留房'), ('lock', 'L02', '楼层封闭'), ('lock', 'L03', '深度清洁'),
    ('dept', 'D01', '电梯故障'), ('dept', 'D02', '照明故障'), ('dept', 'D03', '管道堵塞'),
    ('dept', 'D04', '网络故障');
INSERT INTO code_room_tmp (code, descript) VALUES ('T01', '参观房'), ('T02', '请勿打扰'), ('T03', '地毯清洗'),
    ('T04', '客人外宿');
INSERT INTO department VALUES ('HK', '客房部'), ('FO', '前厅部'), ('EN', '工程部'), ('FB', '餐饮部'),
    ('SE', '保安部');

INSERT INTO user_contact VALUES
    ('李晓梅', '客房部', '13800000001'), ('王小兰', '客房部', '13800000002'), ('陈建国', '工程部', '13900000003'),
    ('赵敏', '前厅部', '13700000004'), ('孙磊', '保安部', '13600000005'), ('周婷', '餐饮部', NULL);
INSERT INTO contact VALUES ('总机', '057100000000'), ('前台', '6000'), ('客房中心', '6001'),
    ('工程值班', '6002'), ('洗衣房', '6003');

INSERT INTO code_transaction (code, descript, descript_en, arrange_code) VALUES
    ('100', '饮料', 'Drinks', '10'), ('1001', '酒水', 'Wine and beer', '10'), ('200', '食品', 'Snacks', '20'),
    ('300', '日用品', 'Toiletries', '30'), ('400', '洗衣', 'Laundry', '40'), ('500', '赔偿', 'Damages', '50'),
    ('600', '客房服务', 'Room service', '60'), ('900', '礼品', 'Gifts', '90');

INSERT INTO code_article (code, descript, price, ta_code, srv_type, srv_mon) VALUES
    ('A01', '矿泉水', 8, '100', NULL, NULL),
    ('A02', '可乐', 12.5, '100', NULL, NULL),
    ('A03', '橙汁', 15, '100', NULL, NULL),
    ('A04', '苏打水', 10, '100', NULL, NULL),
    ('A05', '龙井茶', 28, '100', NULL, NULL),
    ('A06', '咖啡', 18, '100', NULL, NULL),
    ('B01', '啤酒', 20, '1001', '1', 2),
    ('B02', '红葡萄酒', 168, '1001', '2', 0.15),
    ('B03', '黄酒', 58, '1001', NULL, NULL),
    ('C01', '方便面', 10, '200', NULL, NULL),
    ('C02', '薯片', 12, '200', NULL, NULL),
    ('C03', '巧克力', 22, '200', NULL, NULL),
    ('C04', '坚果', 26, '200', NULL, NULL),
    ('D01', '棉签', 1.10, '300', NULL, NULL),
    ('D02', '创可贴', 2.20, '300', NULL, NULL),
    ('D03', '剃须刀', 15, '300', NULL, NULL),
    ('E01', '衬衫水洗', 30, '400', '2', 0.1),
    ('E02', '西装干洗', 80, '400', '2', 0.1),
    ('F01', '浴巾', 60, '500', NULL, NULL),
    ('F02', '玻璃杯', 25, '500', NULL, NULL),
    ('F03', '房卡', 30, '500', NULL, NULL),
    ('G01', '加床', 150, '600', '1', 20),
    ('G02', '果盘', 48, '600', NULL, NULL),
    ('H01', '丝巾', 198, '900', NULL, NULL);
