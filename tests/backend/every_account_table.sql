-- A fixture run as the owner: the account named by the setting fixture.account gets rows in every
-- table that holds an account's rows, as a learner, a course's teacher and an administrator would
-- leave them; the account named by fixture.student learns in that teacher's course (enrolled, with
-- a submission of its homework) and is the one whose role the administrator changed.
--
-- The course is the operator's (clients do not make courses); its homework and its message are
-- the teacher's own writes, which the tests make through her client. The role change is the
-- administrator's own request; everything else is written as the owner: the point is that the
-- rows exist, not how the exercises write them.
do $$
declare
  u uuid := current_setting('fixture.account')::uuid;
  s uuid := current_setting('fixture.student')::uuid;
  v_kurs uuid := gen_random_uuid();
  v_diger_kurs uuid;
  v_odev uuid;
  v_kelime integer := (select min(id) from public."AlmancaKelimelerTablo");
  v_cumle integer := (select min(id) from public."AlmancaCumlelerTablo");
  v_baslik integer := (select min(id) from public.hoeren_basliklari);
  v_metin integer := (select min(id) from public.lesen_metinleri);
  v_konu integer := (select min(t.id) from public.ders_konulari t join public.ders_kategorileri k on k.id = t.kategori_id
                      where k.ders_tipi = 'gramer');
begin
  -- The teacher's course, with the student in it.
  insert into public.kurs (id, name, beschreibung, cefr_level, lehrer_id, is_active, join_code)
  values (v_kurs, 'Fixture course', '', 'A1', u, true,
          upper(substr(md5(v_kurs::text), 1, 6)));
  insert into public.kurs_enrollment (kurs_id, schueler_id) values (v_kurs, s);

  -- The teacher learns in another course too, and has a submission there.
  insert into public.kurs (id, name, beschreibung, cefr_level, lehrer_id, is_active, join_code)
  values (gen_random_uuid(), 'Fixture other course', '', 'A1', null, true, null)
  returning id into v_diger_kurs;
  insert into public.kurs_enrollment (kurs_id, schueler_id) values (v_diger_kurs, u);
  insert into public.hausaufgabe (kurs_id, titel, adim_tipi) values (v_diger_kurs, 'Fixture other homework', 'odev')
  returning id into v_odev;
  insert into public.hausaufgabe_abgabe (hausaufgabe_id, schueler_id, fragen_geloest) values (v_odev, u, 3);
  insert into ic.kurs_katilim_denemesi (user_id) values (u);

  -- The administrator gives the student the role, and an earlier change of his own is recorded.
  update public.kullanicilar set app_role = 'admin' where id = u;
  perform set_config('role', 'authenticated', true);
  perform set_config('request.jwt.claims', json_build_object('sub', u, 'role', 'authenticated')::text, true);
  perform public.admin_rol_degistir(s, 'admin');
  perform set_config('role', 'none', true);
  perform set_config('request.jwt.claims', '', true);

  -- A learner's statistics, progress, scores, reports and lessons.
  insert into public.user_stat_kelime (user_id, kelime_id, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort)
  values (u, v_kelime, 2, 2, 20, 10);
  -- The answer bands are built when first read: the reading is left out, the row put in.
  insert into public.user_stat_bant_ozet (user_id, alistirma, kelime_turu, duzey, goethe_b1, bant, dagilim)
  select u, 'kelime', o.kelime_turu, o.duzey, o.goethe_b1, 21, array_fill(0, array[32, 16])
    from public.user_stat_kelime_ozet o where o.user_id = u limit 1;
  insert into public.user_stat_kelime_bulma (user_id, kelime_id, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort)
  values (u, v_kelime, 2, 2, 20, 10);
  insert into public.user_stat_tempus (user_id, tempus) values (u, 'Pr');
  insert into public.user_stat_satzglied (user_id, rol) values (u, 'sb');
  insert into public.user_stat_cumle (user_id, seviye) values (u, 'A1');
  insert into public.user_stat_cumle_struktur (user_id, struktur) values (u, 'AS');
  insert into public.user_stat_sayi (user_id, seviye, kategori) values (u, 1, 'zahl');
  insert into public.user_stat_mini_gramer (user_id, modul, anahtar) values (u, 'fiil', 'sein|ich');
  insert into public.user_daily_activity (user_id, tarih, kelime_tur) values (u, current_date, 'fixture');
  insert into public.user_kelimeogrenme_asama_gecis (user_id, asama_id, mastery_yuzde)
  select u, min(asama_id), 80 from public.kelimeogrenme_asamalari;
  insert into public.user_tempus_asama_gecis (user_id, asama_id, mastery_yuzde)
  select u, min(asama_id), 80 from public.tempus_asamalari;
  insert into public.user_satzglied_asama_gecis (user_id, asama_id, mastery_yuzde)
  select u, min(asama_id), 80 from public.satzglied_asamalari;
  insert into public.user_cumle_asama_gecis (user_id, asama_id, mastery_yuzde)
  select u, min(asama_id), 80 from public.cumle_asamalari;
  insert into public.user_lernpfad_ilerleme (user_id, adim_id, sayac)
  select u, a.id, 1 from public.lernpfad_adim a order by a.id limit 1;
  insert into public.hatali_cumleler (user_id, cumle_id, kelime_id) values (u, v_cumle, v_kelime);
  insert into public.kelime_raporlari (user_id, kelime_id, rapor_tipi) values (u, v_kelime, 'ceviri');
  insert into public.user_score_yazma (user_id, skor, mod, kazanildi, cozulen_adet, toplam_deneme, dogru_deneme,
                                       en_uzun_combo, kalan_can, baslangic_can, yildiz)
  values (u, 120, 'easy', true, 10, 12, 10, 5, 2, 3, 2);
  insert into public.user_score_eslestirme (user_id, skor, mod, kazanildi, cozulen_adet, toplam_deneme, dogru_deneme,
                                            en_uzun_combo, kalan_can, baslangic_can, yildiz)
  values (u, 80, 'easy', true, 8, 9, 8, 4, 2, 3, 2);
  insert into public.user_lesson_progress (user_id, lesson_type, lesson_id) values (u, 'gramer', v_konu);
  insert into public.user_lesson_favorites (user_id, ders_tipi, konu_id) values (u, 'gramer', v_konu);
  insert into public.user_hoeren_ilerleme (user_id, baslik_id) values (u, v_baslik);
  insert into public.user_hoeren_quiz (user_id, baslik_id, puan, toplam) values (u, v_baslik, 3, 4);
  insert into public.user_lesen_ilerleme (user_id, baslik_id) values (u, v_metin);
  insert into public.user_lesen_quiz (user_id, baslik_id, puan, toplam) values (u, v_metin, 2, 4);
  insert into public.user_icerik_acilis (user_id, tur, baslik_id, tarih) values (u, 'hoeren', v_baslik, current_date);
  insert into ic.misafir_cumle_hakki (user_id, gun, sayi) values (u, current_date, 1);
end
$$;
